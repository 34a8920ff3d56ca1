#include "game/achievements/AchievementsInstaller.h"

#include "game/achievements/AchievementPublishers.h"
#include "game/achievements/Achievements.h"
#include "game/achievements/NiceWords.h"
#include "game/achievements/NiceWordsPool.h"
#include "game/foundation/RandomSource.h"
#include "platform/di/Container.h"

namespace Veltmoor::Achievements
{

void AchievementsInstaller::Install(Platform::Container& container)
{
    container.Bind<Achievements>();
    container.Bind<AchievementPublishers>();
    container.BindInstance(niceWordsPool).OnlyFor<NiceWords>();
    // The words draw from a stream of their own: what is said over a kill must not change what the
    // zombies and bosses do next, so a seeded run plays the same with or without them.
    container.BindInstance<RandomSource>(wordsRandom).OnlyFor<NiceWords>();
    container.BindFactory<NiceWord>(niceWordAsset, [](NiceWord&) {});
    container.Bind<NiceWords>();
}

} // namespace Veltmoor::Achievements
