/*
 * Inserts number keys in ascending position and blends between the two keys around the requested
 * point. Positions and lookups are clamped to 0..1, and outside the outermost keys the nearest
 * value holds.
 */
#include "platform/render/Curve.h"

#include "platform/core/Mathf.h"

namespace Veltmoor::Platform
{

Curve Curve::Linear(float from, float to)
{
    Curve c;
    c.ClearKeys();
    c.AddKey(0.0f, from);
    c.AddKey(1.0f, to);
    return c;
}

bool Curve::AddKey(float t, float value)
{
    t = Mathf::Clamp01(t);
    std::size_t at = 0;
    while (at < count_ && keys_[at].t < t)
        ++at;
    if (at < count_ && keys_[at].t == t)
    {
        keys_[at].value = value;
        return true;
    }
    if (count_ == MaxKeys) return false;
    // Shifts from the back so no key is overwritten before it has been moved.
    for (std::size_t i = count_; i > at; --i)
        keys_[i] = keys_[i - 1];
    keys_[at] = {t, value};
    ++count_;
    return true;
}

float Curve::Evaluate(float t) const
{
    if (count_ == 0) return 1.0f;
    t = Mathf::Clamp01(t);
    if (t <= keys_[0].t) return keys_[0].value;
    for (std::size_t i = 1; i < count_; ++i)
        if (t <= keys_[i].t)
        {
            const Key& a = keys_[i - 1];
            const Key& b = keys_[i];
            // The fraction is relative to the segment: between keys at 0.2 and 0.6, t = 0.3 lies a
            // quarter of the way.
            return Mathf::Lerp(a.value, b.value, (t - a.t) / (b.t - a.t));
        }
    return keys_[count_ - 1].value;
}

} // namespace Veltmoor::Platform
