#pragma once
// A notification service for tests and headless runs: records channels and schedules, shows nothing.
#include "platform/device/Notifications.h"

#include <algorithm>

namespace Veltmoor::Platform
{

class RecordingNotifications final : public Notifications
{
public:
    /// One Schedule call as it was made (the time exactly as given, delay or moment).
    struct Request
    {
        int id = 0;
        std::string title;
        std::string body;
        NotificationTime when;
        std::string channelId;
    };

    /// `nowUnixSeconds` turns delays into moments for Pending.
    explicit RecordingNotifications(std::int64_t nowUnixSeconds = 0) : now_(nowUnixSeconds) {}

    bool RegisterChannel(const NotificationChannel& channel) override
    {
        if (channel.id.empty()) return false;
        std::erase_if(channels_, [&](const auto& c) { return c.id == channel.id; });
        channels_.push_back(channel);
        return true;
    }

    std::optional<int> Schedule(std::string title, std::string body, NotificationTime when,
                                std::string_view channelId) override
    {
        if (std::none_of(channels_.begin(), channels_.end(),
                         [&](const auto& c) { return c.id == channelId; }))
            return std::nullopt;
        const int id = static_cast<int>(requests_.size()) + 1;
        requests_.push_back({id, title, body, when, std::string(channelId)});
        pending_.push_back(
            {id, std::move(title), std::move(body), std::string(channelId), when.FireTime(now_)});
        return id;
    }

    void CancelAll() override
    {
        pending_.clear();
        ++cancelAllCount_;
    }

    std::vector<Notification> Pending() const override { return pending_; }

    const std::vector<NotificationChannel>& Channels() const { return channels_; }
    /// Every accepted Schedule call since construction, cancelled or not.
    const std::vector<Request>& Requests() const { return requests_; }
    int CancelAllCount() const { return cancelAllCount_; }

private:
    std::int64_t now_;
    std::vector<NotificationChannel> channels_;
    std::vector<Request> requests_;
    std::vector<Notification> pending_;
    int cancelAllCount_ = 0;
};

} // namespace Veltmoor::Platform
