#pragma once
// Binds the services of the level's flow.
#include "game/foundation/Installer.h"

namespace Veltmoor
{

class LevelFlowInstaller final : public Installer
{
public:
    void Install(Platform::Container& container) override;
};

} // namespace Veltmoor
