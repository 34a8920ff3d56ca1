#pragma once
// Mixed into a component that reacts to presses. The UI system finds the nearest object, from the touched
// element up to its canvas, that has an enabled pointer handler, and calls every handler on that object.
#include "platform/ui/PointerEvent.h"

namespace Veltmoor::Platform
{

class PointerHandler
{
public:
    virtual ~PointerHandler() = default;
    /// A finger went down on this element.
    virtual void OnPointerDown(const PointerEvent&) {}
    /// That finger lifted (wherever it is now), or a drag took it over, or it was cancelled.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// It lifted over the element it went down on, without having started a drag.
    virtual void OnPointerClick(const PointerEvent&) {}
};

} // namespace Veltmoor::Platform
