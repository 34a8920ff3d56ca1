#include "game/player/ShootingSOInstaller.h"

#include "game/player/PlayerShell.h"
#include "platform/di/Container.h"

namespace Veltmoor
{

void ShootingSOInstaller::Install(Platform::Container& container)
{
    shells = folder.Load<PlayerShellSettings>();
    shells->Bind(textures, clips);
    laser = folder.Load<LaserGunSettings>();
    container.BindInstance(*shells);
    container.BindInstance(*laser);
    // A shell is made bare: CommonShootSystem initialises it for each volley.
    container.BindFactory<PlayerShell>(shells->ShellAsset(), [](PlayerShell&) {});
}

} // namespace Veltmoor
