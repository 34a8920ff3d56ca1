#pragma once
// Local notifications for the player's return: whenever the app goes to the background (or quits) a
// message inviting the player back is scheduled a day ahead; whenever it comes back every pending one is
// cancelled, so the player is never told about a game they are playing. Once the pay for time away is
// open, leaving also schedules a message for the moment it stops growing.
#include "game/services/MobileNotificationsManagerSettings.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

#include <cstdint>

namespace Veltmoor
{

class IOfflineTimer;
class IRewardCaseTimer;
class Localization;
class RandomSource;

namespace Platform
{
class Notifications;
}

class MobileNotificationsManager final : public Platform::Component
{
public:
    static constexpr const char* ChannelId = "default_channel";
    static constexpr std::int64_t AbsenceDelaySeconds = 24 * 60 * 60;

    /// Injection method; everything given must outlive this component.
    void Construct(const MobileNotificationsManagerSettings& settings, Localization& localization,
                   Platform::Notifications& notifications, RandomSource& random);
    void OnInject(Platform::Injector& injector) override
    {
        injector.Call(this, &MobileNotificationsManager::Construct);
    }

    /// The pay for time away, when the scene has it; it must outlive this component.
    void SetOfflineTimer(const IOfflineTimer* timer) { offlineTimer = timer; }
    /// The timed reward case, when the scene has it; it must outlive this component.
    void SetRewardCase(const IRewardCaseTimer* timer) { rewardCase = timer; }

    /// Cancels what an earlier run left and registers the channel.
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    /// The localised text followed by the decoded emoji.
    std::string MessageOf(const MobileNotificationsManagerSettings::NotificationData& data) const;
    /// Schedules the return messages (what leaving the app does).
    void ScheduleNotifications();

private:
    const MobileNotificationsManagerSettings* settings = nullptr;
    Localization* localization = nullptr;
    Platform::Notifications* notifications = nullptr;
    RandomSource* random = nullptr;
    const IOfflineTimer* offlineTimer = nullptr;
    const IRewardCaseTimer* rewardCase = nullptr;
    bool scheduled = false;
};

} // namespace Veltmoor
