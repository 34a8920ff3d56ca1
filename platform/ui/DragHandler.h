#pragma once
// Mixed into a component that follows a finger once it has moved past the drag threshold (scroll views).
// When the drag starts, the pressed element gets its pointer-up and loses its click.
#include "platform/ui/PointerEvent.h"

namespace Veltmoor::Platform
{

class DragHandler
{
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

} // namespace Veltmoor::Platform
