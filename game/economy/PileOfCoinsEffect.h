#pragma once
// Marks the decorative pile-of-coins effect object so the scene can find it; it has no behaviour.
#include "platform/scene/Component.h"

namespace Veltmoor
{

class PileOfCoinsEffect final : public Platform::Component
{
};

} // namespace Veltmoor
