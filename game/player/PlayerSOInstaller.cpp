/*
 * Reads four settings assets into members and binds each one once it is read. A failure part way
 * leaves the earlier ones bound.
 */
#include "game/player/PlayerSOInstaller.h"

#include "platform/di/Container.h"

namespace Veltmoor
{

void PlayerSOInstaller::Install(Platform::Container& container)
{
    // Read through its own function because the sorting layer's name needs the registry, which
    // folder.Load is not given.
    playerSettings =
        PlayerSettings::Read(SettingsReader::FromFile(folder.FileOf(PlayerSettings::AssetName)), layers);
    idleTweenSettings = folder.Load<PlayerIdleTweenSettings>();
    container.BindInstance(*playerSettings);
    container.BindInstance(*idleTweenSettings);
    invulnerabilitySettings = folder.Load<InvulnerabilitySettings>();
    container.BindInstance(*invulnerabilitySettings);
    secondTurretSettings = SecondTurretSettings::Read(
        SettingsReader::FromFile(folder.FileOf(SecondTurretSettings::AssetName)), layers);
    container.BindInstance(*secondTurretSettings);
}

} // namespace Veltmoor
