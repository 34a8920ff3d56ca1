#pragma once
// A number along a 0..1 parameter from up to eight keys, linearly blended (size over a particle's life).
#include "platform/render/KeyedTrack.h"

namespace Veltmoor::Platform
{

class Curve : public KeyedTrack<float>
{
public:
    /// 1 throughout.
    Curve() : KeyedTrack(1.0f) {}
    /// `from` at 0 to `to` at 1.
    static Curve Linear(float from, float to)
    {
        Curve c;
        c.SetLinear(from, to);
        return c;
    }
};

} // namespace Veltmoor::Platform
