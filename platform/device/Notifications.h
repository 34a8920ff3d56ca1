#pragma once
// The local-notification service: messages scheduled now that reach the player later, on a channel.
#include "platform/device/Notification.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Veltmoor::Platform
{

class Notifications
{
public:
    virtual ~Notifications() = default;

    /// Registers a channel, or replaces the one with the same id. Refused (false) for an empty id.
    virtual bool RegisterChannel(const NotificationChannel& channel) = 0;
    /// Schedules a notification on `channelId`; a delay or moment already past fires at the next chance.
    /// Gives its id (positive), or nothing when the channel was never registered.
    virtual std::optional<int> Schedule(std::string title, std::string body, NotificationTime when,
                                        std::string_view channelId) = 0;
    /// Cancels every pending notification, including ones scheduled by an earlier run.
    virtual void CancelAll() = 0;
    /// Notifications still waiting, in the order they were scheduled.
    virtual std::vector<Notification> Pending() const = 0;
};

} // namespace Veltmoor::Platform
