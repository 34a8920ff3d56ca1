/*
 * Loads each bonus settings asset into an optional member, resolves its clip and picture names
 * where it has any, and then binds it in the container. The steps must keep that order, so that
 * what is bound is already complete.
 */
#include "game/bonuses/BonusesSOInstaller.h"

#include "platform/di/Container.h"

namespace Veltmoor
{

void BonusesSOInstaller::Install(Platform::Container& container)
{
    boxSettings = folder.Load<BonusBoxSettings>();
    boxSettings->Bind(clips, textures);
    factorySettings = folder.Load<BonusFactorySettings>();
    factorySettings->Bind(clips, textures);
    tripleShotSettings = folder.Load<TripleShotSettings>();
    missileStrikeSettings = folder.Load<MissileStrikeSettings>();
    // The asset name goes along with the shell's settings, which are shared by type with other
    // shells.
    missileStrikeSettings->shellSettings.BindShell(textures, clips, MissileStrikeSettings::AssetName);
    container.BindInstance(*missileStrikeSettings);
    blizzardSettings = folder.Load<BlizzardSettings>();
    blizzardSettings->Bind(clips);
    container.BindInstance(*blizzardSettings);
    // Read directly instead of through folder.Load, because this asset also needs the sorting
    // layers.
    smallCannonsSettings = SmallCannonsSettings::Read(
        SettingsReader::FromFile(folder.FileOf(SmallCannonsSettings::AssetName)), layers);
    smallCannonsSettings->smallCannonShellSettings.BindShell(textures, clips,
                                                             SmallCannonsSettings::AssetName);
    container.BindInstance(*smallCannonsSettings);
    container.BindInstance(*boxSettings);
    container.BindInstance(*factorySettings);
    container.BindInstance(*tripleShotSettings);
}

} // namespace Veltmoor
