/*
 * Loads the enemy settings assets, links them to the size table and their clips, then binds them
 * as instances. The loaded objects live in this installer's members and the boss assets keep plain
 * pointers to the table, so the installer must outlive their use. All loading and clip lookup
 * comes before the first binding, so a failure there leaves none of these assets bound.
 */
#include "game/enemies/EnemiesSOInstaller.h"

#include "game/foundation/SettingsValues.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/di/Container.h"

namespace Veltmoor
{

void EnemiesSOInstaller::Install(Platform::Container& container)
{
    // Loaded first, because the wave, stack and boss assets below all take its address.
    zombieTypes = ZombieTypesSettings::Load(folder);
    zombieTypes->Bind(clips, textures);
    zombieAttack = folder.Load<ZombieAttackSettings>();
    zombieStack = folder.Load<ZombieStackSettings>();

    zombieAttack->SetZombieTypes(&*zombieTypes);
    zombieAttack->SetLastZombieClips(SettingsValues::FindClips(clips, zombieAttack->LastZombieClipNames(),
                                                               "ZombieAttackSettings.lastZombieClips"));
    zombieStack->SetZombieTypes(&*zombieTypes);
    zombieStack->SetClips(
        SettingsValues::FindClips(clips, zombieStack->ZombieClapClipNames(),
                                  "ZombieStackSettings.zombieClapClip"),
        SettingsValues::FindClips(clips, zombieStack->ZombieDeadNames(), "ZombieStackSettings.zombieDead"));

    bossAttack = folder.Load<BossAttackSettings>();
    firstBoss = folder.Load<FirstBossSettings>();
    secondBoss = folder.Load<SecondBossSettings>();
    thirdBoss = folder.Load<ThirdBossSettings>();
    for (auto [boss, asset] :
         {std::pair<BossSettings*, const char*>{&*firstBoss, FirstBossSettings::AssetName},
          {&*secondBoss, SecondBossSettings::AssetName},
          {&*thirdBoss, ThirdBossSettings::AssetName}})
    {
        boss->SetZombieTypes(&*zombieTypes);
        // Builds the field name passed to each lookup, for example "FirstBossSettings.showClip".
        const std::string what = std::string(asset) + ".";
        // One name goes in, so front() is its clip; a name the library lacks has already thrown.
        boss->SetClips(SettingsValues::FindClips(clips, {boss->ShowClipName()}, what + "showClip").front(),
                       SettingsValues::FindClips(clips, {boss->ShootClipName()}, what + "shootClip").front(),
                       SettingsValues::FindClips(clips, {boss->DeathClipName()}, what + "deathClip").front());
    }

    container.BindInstance(*zombieTypes);
    container.BindInstance(*zombieAttack);
    container.BindInstance(*zombieStack);
    container.BindInstance(*bossAttack);
    container.BindInstance(*firstBoss);
    container.BindInstance(*secondBoss);
    container.BindInstance(*thirdBoss);
}

} // namespace Veltmoor
