#pragma once
// How a shape is painted: a flat or vertical-gradient fill, an optional outline inside its edge, and
// how soft the edge is (the anti-aliasing ramp by default; wider for soft shadows).
#include "platform/core/Color.h"

namespace Veltmoor::Platform
{

struct ShapeStyle
{
    Color fill = Color::White();
    /// When set, the fill blends from `fill` at the shape's top to `fillBottom` at its bottom.
    bool gradient = false;
    Color fillBottom = Color::White();
    /// Drawn inside the edge, `outlineWidth` units wide (world units or pixels, as the draw space).
    Color outline = Color::Clear();
    float outlineWidth = 0.0f;
    /// Width of the edge's fade in screen pixels; 0 or less uses the backend's anti-aliasing ramp.
    /// A soft drop shadow is a dark shape with a large softness.
    float softness = 0.0f;

    static ShapeStyle Filled(Color fill)
    {
        ShapeStyle s;
        s.fill = fill;
        return s;
    }
    static ShapeStyle Outlined(Color fill, Color outline, float width)
    {
        ShapeStyle s;
        s.fill = fill;
        s.outline = outline;
        s.outlineWidth = width;
        return s;
    }
    static ShapeStyle Gradient(Color top, Color bottom)
    {
        ShapeStyle s;
        s.fill = top;
        s.gradient = true;
        s.fillBottom = bottom;
        return s;
    }
};

} // namespace Veltmoor::Platform
