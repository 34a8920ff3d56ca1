#pragma once
// A value along a 0..1 parameter from up to eight keys, linearly blended: the shared core of colour
// and size over a particle's life. Holds its keys inline, so evaluating or copying one never allocates.
#include "platform/core/Color.h"
#include "platform/core/Mathf.h"

#include <array>
#include <cstddef>

namespace Veltmoor::Platform
{

template <typename T> class KeyedTrack
{
public:
    static constexpr std::size_t MaxKeys = 8;

    /// Adds a key at `t` (clamped to 0..1), keeping keys ordered; refused (false) when full. A key at
    /// the same `t` as an existing one replaces it.
    bool AddKey(float t, T value)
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
        for (std::size_t i = count_; i > at; --i)
            keys_[i] = keys_[i - 1];
        keys_[at] = {t, value};
        ++count_;
        return true;
    }
    void ClearKeys() { count_ = 0; }
    std::size_t KeyCount() const { return count_; }

    /// The value at `t` (clamped to 0..1); the track's neutral value when there are no keys.
    T Evaluate(float t) const
    {
        if (count_ == 0) return neutral_;
        t = Mathf::Clamp01(t);
        if (t <= keys_[0].t) return keys_[0].value;
        for (std::size_t i = 1; i < count_; ++i)
            if (t <= keys_[i].t)
            {
                const Key& a = keys_[i - 1];
                const Key& b = keys_[i];
                return Mix(a.value, b.value, (t - a.t) / (b.t - a.t));
            }
        return keys_[count_ - 1].value;
    }

protected:
    /// Starts with one key holding `neutral` throughout, which is also what an emptied track gives.
    explicit KeyedTrack(T neutral) : neutral_(neutral) { AddKey(0.0f, neutral); }

    /// `from` at 0 to `to` at 1.
    void SetLinear(T from, T to)
    {
        ClearKeys();
        AddKey(0.0f, from);
        AddKey(1.0f, to);
    }

private:
    struct Key
    {
        float t;
        T value;
    };
    static float Mix(float a, float b, float t) { return Mathf::Lerp(a, b, t); }
    static Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

    std::array<Key, MaxKeys> keys_{};
    std::size_t count_ = 0;
    T neutral_;
};

} // namespace Veltmoor::Platform
