#pragma once
// Binds the economy's services: the purse, the upgrade levels and the four track services, each one
// instance reachable as itself and created at start.
#include "game/foundation/Installer.h"

namespace Veltmoor
{

class EconomyInstaller final : public Installer
{
public:
    void Install(Platform::Container& container) override;
};

} // namespace Veltmoor
