/*
 * Reads both settings assets before binding either, so a failing one leaves the container without
 * both; Settings() may be called only after Install.
 */
#include "game/achievements/AchievementsSOInstaller.h"

#include "platform/di/Container.h"

namespace Veltmoor::Achievements
{

void AchievementsSOInstaller::Install(Platform::Container& container)
{
    achievements = folder.Load<AchievementsSettings>();
    niceWords = folder.Load<NiceWordsSettings>();
    container.BindInstance(*achievements);
    container.BindInstance(*niceWords);
}

} // namespace Veltmoor::Achievements
