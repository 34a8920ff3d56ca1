#pragma once
// Owns and runs every tween of the game: moves, scales, rotations, fades, value tweens, shakes, delays
// and sequences, pooled so that a warm pool makes transform tweens without allocating and a frame of
// updates never allocates. The frame loop calls Update once per frame, after routines, before drawing.
// Tweens check their objects through handles, so the scene they animate must outlive their updates.
#include "platform/core/Color.h"
#include "platform/core/Random.h"
#include "platform/core/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenPlayer.h"
#include "platform/tween/TweenPool.h"
#include "platform/tween/TweenValue.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Veltmoor::Platform
{

class Time;
class Transform;

class TweenManager
{
public:
    /// `seed` drives the shakes, so a seeded run shakes the same way every time.
    explicit TweenManager(std::uint64_t seed = 0x5eed7ee2ULL) : random_(seed) {}
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    /// Drops every tween without running callbacks.
    ~TweenManager() = default;

    /// The tween phase of a frame: advances each playing tween by the frame's scaled seconds (or real
    /// seconds for SetUpdate(true)), writes its values and runs its callbacks; ended tweens go back to the
    /// pool. Tweens made during the phase first move in the next one. Refused (logged) from a callback.
    void Update(const Time& time);

    // Transform tweens. Each is linked to the transform's game object (it dies silently when the object
    // is destroyed) and targets the transform for KillTarget. Angles are Euler degrees, interpolated
    // without wrapping (0 → 360 turns once). Durations are seconds; negative or NaN reads as 0.

    /// World position.
    Tween Move(Transform& transform, Vector3 to, float seconds);
    Tween MoveX(Transform& transform, float to, float seconds);
    Tween MoveY(Transform& transform, float to, float seconds);
    Tween MoveZ(Transform& transform, float to, float seconds);
    /// Position relative to the parent.
    Tween MoveLocal(Transform& transform, Vector3 to, float seconds);
    Tween MoveLocalX(Transform& transform, float to, float seconds);
    Tween MoveLocalY(Transform& transform, float to, float seconds);
    Tween MoveLocalZ(Transform& transform, float to, float seconds);
    /// Local scale.
    Tween Scale(Transform& transform, Vector3 to, float seconds);
    Tween Scale(Transform& transform, float uniform, float seconds);
    /// Local Euler angles.
    Tween Rotate(Transform& transform, Vector3 eulerDegrees, float seconds);
    /// Shakes the local position (or local Euler angles) around where it is when the shake starts and
    /// puts it back at the end. `strength` is the largest offset per axis (axes at 0 are left alone),
    /// `vibrato` swings per second, `randomness` in degrees (0 straight back and forth, up to 180).
    Tween ShakePosition(Transform& transform, float seconds, Vector3 strength, int vibrato = 10,
                        float randomness = 90, bool fadeOut = true);
    Tween ShakeRotation(Transform& transform, float seconds, Vector3 strength, int vibrato = 10,
                        float randomness = 90, bool fadeOut = true);

    // Tweens through functions, for anything the transform tweens do not reach (anchored positions,
    // colours, volumes, counters). T is float, int, Vector2, Vector3 or Color; ints are rounded. The
    // functions are called during Update: link the tween (SetLink) to the object they touch.

    /// From what `getter` returns when the tween starts, to `to`, written through `setter`.
    template <typename T, typename G, typename S> Tween To(G getter, S setter, T to, float seconds);
    /// From `from` to `to`, handed to `onValue`.
    template <typename T, typename S> Tween Value(T from, T to, float seconds, S onValue);
    /// The alpha of a colour to `alpha`; red, green and blue are read back each time, so a colour tween on
    /// the same colour can run alongside.
    template <typename G, typename S> Tween Fade(G getter, S setter, float alpha, float seconds);
    /// Shakes a Vector2, Vector3 or float around its value at the start; see ShakePosition.
    template <typename T, typename G, typename S>
    Tween Shake(G getter, S setter, float seconds, T strength, int vibrato = 10, float randomness = 90,
                bool fadeOut = true);

    /// `seconds` of nothing: a delay to wait on or to put in a sequence.
    Tween Interval(float seconds);
    /// Calls `callback` after `seconds` (scaled unless SetUpdate(true)).
    Tween DelayedCall(float seconds, std::function<void()> callback);
    /// An empty sequence, to be filled in this frame.
    Platform::Sequence Sequence();

    /// Ends every tween that targets `target`, or holds (in a sequence) one that does; with `complete`
    /// they jump to their ends first. Returns how many top-level tweens ended. nullptr matches nothing.
    int KillTarget(const void* target, bool complete = false);
    void KillAll(bool complete = false);
    /// Whether a running tween targets `target` (also inside a sequence).
    bool IsTweening(const void* target) const;
    /// Running top-level tweens and sequences.
    std::size_t ActiveCount() const;

    /// Makes room for `tweens` records (a sequence's items count too) so later ones allocate nothing.
    void Reserve(std::size_t tweens);
    /// Records in the pool, running or free.
    std::size_t PoolSize() const { return pool_.Size(); }
    /// The ease new property tweens start with (OutQuad unless changed); shakes, intervals and sequences
    /// start Linear.
    void SetDefaultEase(Ease ease) { defaultEase_ = ease; }
    Ease DefaultEase() const { return defaultEase_; }

private:
    template <typename> friend class TweenOptions;
    friend class Platform::Sequence;

    using Getter = std::function<TweenValue()>;
    using Setter = std::function<void(const TweenValue&)>;

    /// `seconds` when it is a duration, else 0 with a warning naming `what`.
    static float Seconds(float seconds, const char* what);
    std::uint32_t NewSlot(TweenKind kind, float seconds);
    Tween HandleOf(std::uint32_t slot) { return Tween(this, pool_.IdOf(slot)); }
    Tween MakeTransform(Transform& transform, TweenProperty property, std::uint8_t mask, Vector3 to,
                        float seconds);
    Tween MakeTransformShake(Transform& transform, TweenProperty property, float seconds, Vector3 strength,
                             int vibrato, float randomness, bool fadeOut);
    std::uint32_t NewCustom(TweenKind kind, std::uint8_t channels, std::uint8_t mask, Getter get, Setter set,
                            float seconds);
    void SetShake(TweenSlot& s, TweenValue strength, int vibrato, float randomness, bool fadeOut);

    /// Ends the tween and its children; OnKill runs when `notify`.
    void End(std::uint32_t slot, bool notify);
    /// Jumps to the end (endless loops: the end of the current loop), runs OnComplete, then ends it.
    void CompleteSlot(std::uint32_t slot);
    void KillTween(TweenId id, bool complete);
    TweenSlot* Find(TweenId id) { return pool_.Resolve(id); }
    const TweenSlot* Find(TweenId id) const { return pool_.Resolve(id); }
    bool RefuseNested(const TweenSlot& s, const char* what) const;
    bool Targets(const TweenSlot& s, const void* target) const;
    /// Drops dead and nested entries from the active list and recycles dead records.
    void Tidy();

    TweenPool pool_;
    TweenPlayer player_{pool_};
    std::vector<std::uint32_t> active_; // top-level tweens in creation order (nested ones until tidied)
    Random random_;
    Ease defaultEase_ = Ease::OutQuad;
    bool updating_ = false;
    bool nestedInActive_ = false; // a tween was put into a sequence since the last Tidy
};

template <typename T, typename G, typename S> Tween TweenManager::To(G getter, S setter, T to, float seconds)
{
    using Traits = TweenTraits<T>;
    static_assert(std::is_invocable_v<G&>, "To: the getter takes no arguments and returns the value");
    static_assert(std::is_invocable_v<S&, T>, "To: the setter takes the value");
    const std::uint32_t slot = NewCustom(
        TweenKind::Property, Traits::Channels, Traits::Channels,
        [g = std::move(getter)]() mutable { return Traits::Pack(static_cast<T>(g())); },
        [s = std::move(setter)](const TweenValue& v) mutable { s(Traits::Unpack(v)); }, seconds);
    pool_[slot].to = Traits::Pack(to);
    return HandleOf(slot);
}

template <typename T, typename S> Tween TweenManager::Value(T from, T to, float seconds, S onValue)
{
    using Traits = TweenTraits<T>;
    static_assert(std::is_invocable_v<S&, T>, "Value: the callback takes the value");
    const std::uint32_t slot = NewCustom(
        TweenKind::Property, Traits::Channels, Traits::Channels, nullptr,
        [s = std::move(onValue)](const TweenValue& v) mutable { s(Traits::Unpack(v)); }, seconds);
    TweenSlot& s = pool_[slot];
    s.from = Traits::Pack(from);
    s.fixedFrom = true;
    s.to = Traits::Pack(to);
    return HandleOf(slot);
}

template <typename G, typename S> Tween TweenManager::Fade(G getter, S setter, float alpha, float seconds)
{
    using Traits = TweenTraits<Color>;
    static_assert(std::is_invocable_r_v<Color, G&>, "Fade: the getter returns the colour");
    static_assert(std::is_invocable_v<S&, Color>, "Fade: the setter takes the colour");
    const std::uint32_t slot = NewCustom(
        TweenKind::Property, Traits::Channels, 0b1000,
        [g = std::move(getter)]() mutable { return Traits::Pack(g()); },
        [s = std::move(setter)](const TweenValue& v) mutable { s(Traits::Unpack(v)); }, seconds);
    pool_[slot].to.v[3] = alpha;
    return HandleOf(slot);
}

template <typename T, typename G, typename S>
Tween TweenManager::Shake(G getter, S setter, float seconds, T strength, int vibrato, float randomness,
                          bool fadeOut)
{
    using Traits = TweenTraits<T>;
    static_assert(std::is_invocable_v<G&>, "Shake: the getter takes no arguments and returns the value");
    static_assert(std::is_invocable_v<S&, T>, "Shake: the setter takes the value");
    const TweenValue packed = Traits::Pack(strength);
    std::uint8_t mask = 0;
    for (int c = 0; c < 4; ++c)
        if ((Traits::Channels & (1u << c)) && packed.v[c] != 0) mask |= static_cast<std::uint8_t>(1u << c);
    const std::uint32_t slot = NewCustom(
        TweenKind::Shake, Traits::Channels, mask,
        [g = std::move(getter)]() mutable { return Traits::Pack(static_cast<T>(g())); },
        [s = std::move(setter)](const TweenValue& v) mutable { s(Traits::Unpack(v)); }, seconds);
    SetShake(pool_[slot], packed, vibrato, randomness, fadeOut);
    return HandleOf(slot);
}

} // namespace Veltmoor::Platform
