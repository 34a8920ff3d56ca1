#pragma once
// Colour along a 0..1 parameter from up to eight keys, linearly blended (colour over a particle's life).
#include "platform/render/KeyedTrack.h"

namespace Veltmoor::Platform
{

class ColorGradient : public KeyedTrack<Color>
{
public:
    /// White throughout.
    ColorGradient() : KeyedTrack(Color::White()) {}
    /// `from` at 0 to `to` at 1.
    static ColorGradient Blend(Color from, Color to)
    {
        ColorGradient g;
        g.SetLinear(from, to);
        return g;
    }
};

} // namespace Veltmoor::Platform
