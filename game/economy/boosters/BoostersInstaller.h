#pragma once
// Binds the boosters (created at start) and the booster shop. The small cannons and the companion's owner
// they ask are bound, as ISmallCannons and ISecondTurretHolder, by the bonuses' installer.
#include "game/foundation/Installer.h"

namespace Veltmoor
{

class BoostersInstaller final : public Installer
{
public:
    void Install(Platform::Container& container) override;
};

} // namespace Veltmoor
