#pragma once
// A zombie of the smallest size died (drops gold).
#include "platform/core/Vector2.h"

namespace Veltmoor
{

class SmallZombieKilledEvent
{
public:
    explicit SmallZombieKilledEvent(Platform::Vector2 position) : position(position) {}

    Platform::Vector2 Position() const { return position; }

private:
    Platform::Vector2 position;
};

} // namespace Veltmoor
