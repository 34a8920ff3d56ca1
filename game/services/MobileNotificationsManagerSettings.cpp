/*
 * Builds the notification settings from one list and two single entries of the asset, checking
 * each localisation key right after it is read, so that a failure is reported on the entry that
 * holds it.
 */
#include "game/services/MobileNotificationsManagerSettings.h"

#include "game/foundation/SettingsReader.h"

namespace Veltmoor
{

MobileNotificationsManagerSettings MobileNotificationsManagerSettings::Read(const SettingsReader& reader)
{
    MobileNotificationsManagerSettings s;
    for (const SettingsReader& message : reader.Elements("absenceNotifications"))
    {
        NotificationData data{message.GetString("descriptionId"), message.GetString("smileCode")};
        // Only the key is checked: an empty smileCode is accepted and leaves nothing after the
        // space in the finished message.
        if (data.descriptionId.empty()) message.Fail("descriptionId", "must not be empty");
        s.absenceNotifications.push_back(std::move(data));
    }
    // SetAbsenceNotifications does not go through this check, so a list set that way can still be
    // empty.
    if (s.absenceNotifications.empty()) reader.Fail("absenceNotifications", "needs at least one message");
    const SettingsReader rewardCase = reader.Child("offlineRewardCaseNotification");
    s.offlineRewardCaseNotification = {rewardCase.GetString("descriptionId"),
                                       rewardCase.GetString("smileCode")};
    if (s.offlineRewardCaseNotification.descriptionId.empty())
        rewardCase.Fail("descriptionId", "must not be empty");
    const SettingsReader offline = reader.Child("offlineRevenueNotification");
    s.offlineRevenueNotification = {offline.GetString("descriptionId"), offline.GetString("smileCode")};
    if (s.offlineRevenueNotification.descriptionId.empty())
        offline.Fail("descriptionId", "must not be empty");
    return s;
}

} // namespace Veltmoor
