#pragma once
// Shows notifications through the desktop's notifier by starting `notify-send` (no shell involved);
// where the program is missing it only logs.
#include "platform/device/NotificationPresenter.h"

#include <sys/types.h>
#include <vector>

namespace Veltmoor::Platform
{

class NotifySendPresenter final : public NotificationPresenter
{
public:
    NotifySendPresenter() = default;
    /// Reaps the helpers that have finished; ones still running are left to exit on their own.
    ~NotifySendPresenter() override;
    NotifySendPresenter(const NotifySendPresenter&) = delete;
    NotifySendPresenter& operator=(const NotifySendPresenter&) = delete;

    void Show(const Notification& notification, const NotificationChannel& channel) override;

private:
    void ReapFinished();

    bool missing_ = false;
    std::vector<pid_t> children_;
};

} // namespace Veltmoor::Platform
