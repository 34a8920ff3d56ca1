#pragma once
// Binds the level service: one instance, reachable as itself, created at start.
#include "game/foundation/Installer.h"

namespace Veltmoor
{

class LevelInstaller final : public Installer
{
public:
    void Install(Platform::Container& container) override;
};

} // namespace Veltmoor
