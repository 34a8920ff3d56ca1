/*
 * Loads the skins' settings, resolves their pictures and achievements, and only then binds them,
 * so services receive them complete.
 */
#include "game/cosmetics/SkinsSOInstaller.h"

#include "game/achievements/AchievementsSOInstaller.h"
#include "platform/di/Container.h"

namespace Veltmoor::Skin
{

void SkinsSOInstaller::Install(Platform::Container& container)
{
    skins = folder.Load<SkinsSettings>();
    skins->Bind(textures, achievements.Settings());
    container.BindInstance(*skins);
}

} // namespace Veltmoor::Skin
