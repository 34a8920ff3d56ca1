#pragma once
// Binds the service that fires the player's shells, with the scene's pool of player shells lent to that
// service only (the shell factory comes with the shell settings, from ShootingSOInstaller).
#include "game/foundation/Installer.h"

namespace Veltmoor
{

class Pool;

class ShootingInstaller final : public Installer
{
public:
    /// `shellsPool` is the scene's pool object for player shells; it must outlive the container.
    explicit ShootingInstaller(Pool& shellsPool) : shellsPool(shellsPool) {}

    void Install(Platform::Container& container) override;

private:
    Pool& shellsPool;
};

} // namespace Veltmoor
