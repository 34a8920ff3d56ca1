#pragma once
// Local notifications on the desktop: pending ones are kept in a JSON file of the data folder, so they
// survive a restart, and shown by Poll from the frame loop when their moment comes.
#include "platform/device/DataFolder.h"
#include "platform/device/NotificationPresenter.h"
#include "platform/device/Notifications.h"

#include <functional>
#include <memory>

namespace Veltmoor::Platform
{

class DesktopNotifications final : public Notifications
{
public:
    static constexpr std::string_view DefaultFileName = "notifications.json";
    /// Unix seconds now; used to turn delays into moments.
    using WallClock = std::function<std::int64_t()>;

    /// Reads what an earlier run left pending in `folder` (which must outlive this); a damaged file is set
    /// aside and the service starts empty. `presenter` shows due notifications; `wallClock` defaults to the
    /// system clock.
    DesktopNotifications(const DataFolder& folder, std::unique_ptr<NotificationPresenter> presenter,
                         WallClock wallClock = {}, std::string fileName = std::string(DefaultFileName));

    bool RegisterChannel(const NotificationChannel& channel) override;
    std::optional<int> Schedule(std::string title, std::string body, NotificationTime when,
                                std::string_view channelId) override;
    void CancelAll() override;
    std::vector<Notification> Pending() const override;

    /// Shows every notification due at `nowUnixSeconds` (earliest first) and forgets it. The frame loop
    /// calls it about once a second; returns how many were shown.
    int Poll(std::int64_t nowUnixSeconds);

private:
    void Load();
    void Store() const;
    NotificationChannel ChannelOf(const Notification& notification) const;

    const DataFolder& folder_;
    std::unique_ptr<NotificationPresenter> presenter_;
    WallClock wallClock_;
    std::string fileName_;
    std::vector<NotificationChannel> channels_;
    std::vector<Notification> pending_;
    int nextId_ = 1;
};

} // namespace Veltmoor::Platform
