#include "game/achievements/AchievementsInstaller.h"

#include "game/achievements/AchievementPublishers.h"
#include "game/achievements/Achievements.h"
#include "game/achievements/NiceWords.h"
#include "game/achievements/NiceWordsPool.h"
#include "platform/di/Container.h"

namespace Veltmoor::Achievements
{

void AchievementsInstaller::Install(Platform::Container& container)
{
    container.Bind<Achievements>();
    container.Bind<AchievementPublishers>();
    container.BindInstance(niceWordsPool).OnlyFor<NiceWords>();
    container.BindFactory<NiceWord>(niceWordAsset, [](NiceWord&) {});
    container.Bind<NiceWords>();
}

} // namespace Veltmoor::Achievements
