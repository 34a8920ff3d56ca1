/*
 * Keeps the pending reminders in step with the app's state. Leaving goes through
 * ScheduleNotifications, which clears the old set, picks one absence message and adds the reward
 * case and offline pay messages when their timers allow it; resuming cancels the set. The
 * scheduled flag links the callbacks, so a quit after a pause does not repeat the work. Nothing is
 * scheduled until Construct has run.
 */
#include "game/services/MobileNotificationsManager.h"

#include "game/foundation/RandomSource.h"
#include "game/services/IOfflineTimer.h"
#include "game/services/IRewardCaseTimer.h"
#include "game/services/Localization.h"
#include "game/services/SmileCode.h"
#include "platform/device/Notifications.h"

#include <algorithm>

namespace Veltmoor
{

void MobileNotificationsManager::Construct(const MobileNotificationsManagerSettings& settings,
                                           Localization& localization, Platform::Notifications& notifications,
                                           RandomSource& random)
{
    this->settings = &settings;
    this->localization = &localization;
    this->notifications = &notifications;
    this->random = &random;
}

void MobileNotificationsManager::Start()
{
    if (!notifications) return;
    notifications->CancelAll();
    notifications->RegisterChannel({ChannelId, "Default Channel", "For Generic notifications", 4});
}

void MobileNotificationsManager::OnApplicationPause(bool paused)
{
    if (!notifications) return;
    if (paused)
        ScheduleNotifications();
    else
    {
        notifications->CancelAll();
        // Without this reset a quit after resuming would skip scheduling and leave no reminders
        // behind.
        scheduled = false;
    }
}

void MobileNotificationsManager::OnApplicationQuit()
{
    // Quitting straight from the background has scheduled them already.
    if (!scheduled) ScheduleNotifications();
}

std::string
MobileNotificationsManager::MessageOf(const MobileNotificationsManagerSettings::NotificationData& data) const
{
    return localization->GetLocalization(data.descriptionId) + " " + SmileCode::Decode(data.smileCode);
}

void MobileNotificationsManager::ScheduleNotifications()
{
    // An empty absence list holds back the reward case and offline pay messages too, and leaves
    // scheduled false. Construct sets all four dependencies together, so localization and random
    // need no check of their own.
    if (!notifications || !settings || settings->AbsenceNotifications().empty()) return;
    // A second pause without a resume in between (quit after going to the background) schedules anew
    // rather than twice.
    notifications->CancelAll();
    const auto& absence = settings->AbsenceNotifications();
    // The pick is used as an index, so it must stay below the list's size: three messages allow 0,
    // 1 or 2.
    const int pick = random->Range(0, static_cast<int>(absence.size()));
    notifications->Schedule(MessageOf(absence[static_cast<std::size_t>(pick)]), "",
                            Platform::NotificationTime::After(AbsenceDelaySeconds), ChannelId);
    // The remaining seconds are raised to at least zero, then truncated: 90.7 becomes 90 and -3
    // becomes 0.
    if (rewardCase && rewardCase->IsCaseAvailable() && !rewardCase->IsOpened())
        notifications->Schedule(MessageOf(settings->OfflineRewardCaseNotification()), "",
                                Platform::NotificationTime::After(
                                    static_cast<std::int64_t>(std::max(0.0f, rewardCase->ChestTimer()))),
                                ChannelId);
    // The cap is in minutes and is widened to 64 bits before the multiplication: 120 minutes give
    // 7200 seconds.
    if (offlineTimer && offlineTimer->OfflineFunctionUnlocked())
        notifications->Schedule(
            MessageOf(settings->OfflineRevenueNotification()), "",
            Platform::NotificationTime::After(static_cast<std::int64_t>(offlineTimer->MaxOfflineMin()) * 60),
            ChannelId);
    scheduled = true;
}

} // namespace Veltmoor
