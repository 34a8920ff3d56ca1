#pragma once
// Marks the trigger box by which a zombie is heard once as it comes into view.
#include "platform/scene/Component.h"

namespace Veltmoor
{

class AppearZombieTrigger final : public Platform::Component
{
};

} // namespace Veltmoor
