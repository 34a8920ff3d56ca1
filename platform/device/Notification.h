#pragma once
// The records local notifications are made of: a channel, a fire time and a scheduled notification.
#include <cstdint>
#include <string>

namespace Veltmoor::Platform
{

/// A category of notifications the player can tell apart; importance runs 0 (none) to 5 (urgent), 4 = high.
struct NotificationChannel
{
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
    bool operator==(const NotificationChannel&) const = default;
};

/// When a notification fires: a wall-clock moment, or a delay counted from when it is scheduled.
struct NotificationTime
{
    static NotificationTime At(std::int64_t unixSeconds) { return {false, unixSeconds}; }
    static NotificationTime After(std::int64_t seconds) { return {true, seconds}; }

    /// The Unix second it fires at when scheduled at `nowUnixSeconds`; a negative delay counts as none.
    std::int64_t FireTime(std::int64_t nowUnixSeconds) const
    {
        return isDelay ? nowUnixSeconds + (seconds > 0 ? seconds : 0) : seconds;
    }

    bool isDelay = false;
    std::int64_t seconds = 0;
    bool operator==(const NotificationTime&) const = default;
};

/// A scheduled notification waiting for its moment.
struct Notification
{
    int id = 0;
    std::string title;
    std::string body;
    std::string channelId;
    std::int64_t fireTimeUnixSeconds = 0;
    bool operator==(const Notification&) const = default;
};

} // namespace Veltmoor::Platform
