/*
 * Takes the turret holder and the backgrounds that already exist in the scene, binds them as
 * instances and registers the skin services by type. Skins also needs the SkinsSettings and the
 * data folder, and SkinPurchases the vault and the analytics, which are bound elsewhere.
 */
#include "game/cosmetics/SkinsInstaller.h"

#include "game/achievements/IAchievementUnlocks.h"
#include "game/cosmetics/BackgroundSkins.h"
#include "game/cosmetics/Backgrounds.h"
#include "game/cosmetics/SecondTurretSkins.h"
#include "game/cosmetics/ShellSkins.h"
#include "game/cosmetics/SkinPurchases.h"
#include "game/cosmetics/Skins.h"
#include "game/cosmetics/TurretSkins.h"
#include "game/foundation/ConfigurationError.h"
#include "game/player/TurretHolder.h"
#include "platform/di/Container.h"
#include "platform/scene/Scene.h"

namespace Veltmoor::Skin
{

void SkinsInstaller::Install(Platform::Container& container)
{
    // Both scene objects are checked before the first binding, so a failing install leaves the
    // container unchanged.
    TurretHolder* holder = scene.FindObjectOfType<TurretHolder>(true);
    if (!holder) throw ConfigurationError("the game scene has no TurretHolder");
    Backgrounds* backgrounds = scene.FindObjectOfType<Backgrounds>(true);
    if (!backgrounds) throw ConfigurationError("the game scene has no Backgrounds");
    container.BindInstance(*holder);
    container.BindInstance(*backgrounds);
    container.Bind<Skins>();
    container.Bind<SkinPurchases>();
    container.Bind<TurretSkins>();
    container.Bind<SecondTurretSkins>().ToInterfaces<>();
    container.Bind<ShellSkins>();
    // Bound under its interface too, so code asking for IAchievementUnlocks needs no knowledge of
    // backgrounds.
    container.Bind<BackgroundSkins>().ToSelfAndInterfaces<Achievements::IAchievementUnlocks>();
}

} // namespace Veltmoor::Skin
