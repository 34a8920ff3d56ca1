/*
 * Inserts colour keys in ascending position and blends between the two keys around the requested
 * point. Evaluation relies on that order: it stops at the first key at or beyond t.
 */
#include "platform/render/ColorGradient.h"

#include "platform/core/Mathf.h"

namespace Veltmoor::Platform
{

ColorGradient ColorGradient::Blend(Color from, Color to)
{
    ColorGradient g;
    g.ClearKeys();
    g.AddKey(0.0f, from);
    g.AddKey(1.0f, to);
    return g;
}

bool ColorGradient::AddKey(float t, Color color)
{
    t = Mathf::Clamp01(t);
    std::size_t at = 0;
    while (at < count_ && keys_[at].t < t)
        ++at;
    // Replacing instead of inserting keeps positions distinct, so Evaluate never divides by a zero
    // gap between such keys. It also works when the track is full.
    if (at < count_ && keys_[at].t == t)
    {
        keys_[at].color = color;
        return true;
    }
    if (count_ == MaxKeys) return false;
    for (std::size_t i = count_; i > at; --i)
        keys_[i] = keys_[i - 1];
    keys_[at] = {t, color};
    ++count_;
    return true;
}

Color ColorGradient::Evaluate(float t) const
{
    if (count_ == 0) return Color::White();
    t = Mathf::Clamp01(t);
    if (t <= keys_[0].t) return keys_[0].color;
    for (std::size_t i = 1; i < count_; ++i)
        if (t <= keys_[i].t)
        {
            const Key& a = keys_[i - 1];
            const Key& b = keys_[i];
            return Color::Lerp(a.color, b.color, (t - a.t) / (b.t - a.t));
        }
    // Past the last key its colour holds.
    return keys_[count_ - 1].color;
}

} // namespace Veltmoor::Platform
