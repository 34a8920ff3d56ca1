#pragma once
// Clips everything below it to its own rectangle, for drawing and for touches alike (the viewport of a
// scroll list). Clipping follows the rectangle's screen-aligned bounds.
#include "platform/ui/UiPart.h"

namespace Veltmoor::Platform
{

class RectMask final : public UiPart
{
public:
    RectMask() : UiPart(Kind::RectMask) {}
    /// Extra room around the rectangle, in own units, that still shows and still catches touches.
    float Padding() const { return padding_; }
    void SetPadding(float padding) { padding_ = padding; }

private:
    float padding_ = 0.0f;
};

} // namespace Veltmoor::Platform
