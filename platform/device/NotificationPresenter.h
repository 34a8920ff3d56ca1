#pragma once
// Puts one due notification in front of the player; the desktop service hands due notifications here.
#include "platform/device/Notification.h"

namespace Veltmoor::Platform
{

class NotificationPresenter
{
public:
    virtual ~NotificationPresenter() = default;
    /// Shows `notification` now; `channel` is the one it was scheduled on. Must not block the frame.
    virtual void Show(const Notification& notification, const NotificationChannel& channel) = 0;
};

} // namespace Veltmoor::Platform
