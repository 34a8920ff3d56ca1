#pragma once
// What a UI element learns about one finger: where it is now and where it went down, in screen pixels
// (game viewport, y down).
#include "platform/core/Vector2.h"

namespace Veltmoor::Platform
{

class Graphic;

struct PointerEvent
{
    int fingerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    /// Movement since the previous event of this finger.
    Vector2 delta;
    /// The element the finger is over now (nullptr when over nothing); valid during the call only.
    Graphic* hit = nullptr;
};

} // namespace Veltmoor::Platform
