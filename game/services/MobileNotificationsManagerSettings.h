#pragma once
// Settings asset of the return notifications: the messages that invite the player back a day after
// leaving, one picked at random each time, and the one for the pay for time away reaching its cap; each
// is a localisation key and an emoji written as escapes.
#include <string>
#include <vector>

namespace Veltmoor
{

class SettingsReader;

class MobileNotificationsManagerSettings
{
public:
    static constexpr const char* AssetName = "MobileNotificationsManagerSettings";

    struct NotificationData
    {
        std::string descriptionId;
        std::string smileCode;
    };

    /// Throws ConfigurationError for no absence message, or a message without a key.
    static MobileNotificationsManagerSettings Read(const SettingsReader& reader);

    const std::vector<NotificationData>& AbsenceNotifications() const { return absenceNotifications; }
    void SetAbsenceNotifications(std::vector<NotificationData> messages)
    {
        absenceNotifications = std::move(messages);
    }

    const NotificationData& OfflineRevenueNotification() const { return offlineRevenueNotification; }
    void SetOfflineRevenueNotification(NotificationData message)
    {
        offlineRevenueNotification = std::move(message);
    }

    const NotificationData& OfflineRewardCaseNotification() const { return offlineRewardCaseNotification; }
    void SetOfflineRewardCaseNotification(NotificationData message)
    {
        offlineRewardCaseNotification = std::move(message);
    }

private:
    std::vector<NotificationData> absenceNotifications;
    NotificationData offlineRewardCaseNotification;
    NotificationData offlineRevenueNotification;
};

} // namespace Veltmoor
