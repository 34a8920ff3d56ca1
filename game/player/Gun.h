#pragma once
// What every turret gun is, for the parts that hold one without caring which.
#include "platform/scene/Component.h"

namespace Veltmoor
{

class Gun : public Platform::Component
{
};

} // namespace Veltmoor
