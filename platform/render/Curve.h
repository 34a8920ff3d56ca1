#pragma once
// A number along a 0..1 parameter from up to eight keys, linearly blended (size over a particle's life).
// Holds its keys inline, so evaluating or copying one never allocates.
#include <array>
#include <cstddef>

namespace Veltmoor::Platform
{

class Curve
{
public:
    static constexpr std::size_t MaxKeys = 8;

    /// 1 throughout.
    Curve() { AddKey(0.0f, 1.0f); }
    /// `from` at 0 to `to` at 1.
    static Curve Linear(float from, float to);

    /// Adds a key at `t` (clamped to 0..1), keeping keys ordered; refused (false) when full. A key at
    /// the same `t` as an existing one replaces it.
    bool AddKey(float t, float value);
    void ClearKeys() { count_ = 0; }
    std::size_t KeyCount() const { return count_; }

    /// The value at `t` (clamped to 0..1); 1 when there are no keys.
    float Evaluate(float t) const;

private:
    struct Key
    {
        float t;
        float value;
    };
    std::array<Key, MaxKeys> keys_{};
    std::size_t count_ = 0;
};

} // namespace Veltmoor::Platform
