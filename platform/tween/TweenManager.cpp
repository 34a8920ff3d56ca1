/*
 * Creates tweens as pooled records, advances them once a frame and ends them. Every factory goes
 * through NewSlot, which lists the slot in active_; Update moves each live top-level slot through
 * player_ and ends those that completed or lost their target. Items of a sequence are skipped, as
 * the sequence drives them. An ended record stays in place until Tidy, which runs only at the
 * start and end of Update, so callbacks may make or kill tweens while a loop is walking active_.
 */
#include "platform/tween/TweenManager.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Veltmoor::Platform
{

namespace
{
// Bit 0 stands for x, bit 1 for y and bit 2 for z: a strength of {0.5, 0, 0.2} gives 0b101.
std::uint8_t NonZeroAxes(Vector3 v)
{
    return static_cast<std::uint8_t>((v.x != 0 ? 1 : 0) | (v.y != 0 ? 2 : 0) | (v.z != 0 ? 4 : 0));
}

constexpr std::uint8_t XYZ = 0b0111;
} // namespace

float TweenManager::Seconds(float seconds, const char* what)
{
    // NaN compares false with everything, so the sign test alone would let it through.
    if (std::isnan(seconds) || seconds < 0)
    {
        Log::Warning("Tween ", what, ": ", seconds, " seconds is not a duration; 0 is used");
        return 0;
    }
    return seconds;
}

void TweenManager::Update(const Time& time)
{
    // A nested call would run Tidy, which shifts active_ under the outer loop and recycles records
    // whose callbacks are still running.
    if (updating_)
    {
        Log::Error("TweenManager::Update refused: called from inside a tween callback");
        return;
    }
    struct Phase
    {
        TweenManager& m;
        explicit Phase(TweenManager& manager) : m(manager) { m.updating_ = true; }
        ~Phase() { m.updating_ = false; } // a throwing callback must not lock the manager for good
    } phase(*this);
    Tidy();
    const double scaled = time.DeltaTime();
    const double unscaled = time.UnscaledDeltaTime();
    const std::size_t count = active_.size(); // tweens made by callbacks wait for the next frame
    // Walks by index because a callback that makes a tween appends to active_, which can
    // reallocate it and would invalidate iterators.
    for (std::size_t i = 0; i < count; ++i)
    {
        const std::uint32_t slot = active_[i];
        TweenSlot& s = pool_[slot];
        // A callback earlier in this loop may have ended this tween or put it into a sequence
        // since the first Tidy.
        if (s.state != SlotState::Live || s.parent != NoSlot) continue;
        if (s.paused)
        {
            // A paused tween never reaches Goto, so its link is checked here; otherwise it would
            // outlive its object for as long as it stays paused.
            if (s.linked && s.link.IsGone()) End(slot, false);
            continue;
        }
        const std::uint32_t generation = s.generation;
        const StepResult r = player_.Goto(slot, s.position + (s.unscaled ? unscaled : scaled), true);
        if (!pool_.IsLive(slot, generation)) continue; // one of its callbacks ended it
        // A lost target ends the tween without onKill, while a normal completion runs it.
        if (r == StepResult::TargetGone)
            End(slot, false);
        else if (s.completed)
            End(slot, true);
    }
    Tidy();
}

void TweenManager::Tidy()
{
    if (!pool_.HasDead() && !nestedInActive_) return;
    std::erase_if(active_,
                  [this](std::uint32_t slot)
                  {
                      const TweenSlot& s = pool_[slot];
                      return s.state != SlotState::Live || s.parent != NoSlot;
                  });
    nestedInActive_ = false;
    // Recycling comes after the erase: a slot reused while its old entry was still in active_
    // would be listed twice and advanced twice a frame.
    pool_.Recycle();
}

// Expects seconds already checked by Seconds. Tweens meant for a sequence are listed in active_ as
// well, and leave it at the first Tidy after Attach has set their parent.
std::uint32_t TweenManager::NewSlot(TweenKind kind, float seconds)
{
    const std::uint32_t slot = pool_.Acquire();
    TweenSlot& s = pool_[slot];
    s.kind = kind;
    s.duration = seconds;
    s.ease = kind == TweenKind::Property ? defaultEase_ : Ease::Linear;
    active_.push_back(slot);
    return slot;
}

Tween TweenManager::MakeTransform(Transform& transform, TweenProperty property, std::uint8_t mask, Vector3 to,
                                  float seconds)
{
    const std::uint32_t slot = NewSlot(TweenKind::Property, Seconds(seconds, "on a transform"));
    TweenSlot& s = pool_[slot];
    s.property = property;
    s.channels = XYZ;
    // channels says which components the value has, mask which of them this tween animates.
    s.mask = mask;
    s.transform = &transform;
    // Serves only as an address for Targets to compare.
    s.target = &transform;
    s.link = Handle<Object>(&transform.GetGameObject());
    s.linked = true;
    s.to = TweenTraits<Vector3>::Pack(to);
    return HandleOf(slot);
}

Tween TweenManager::MakeTransformShake(Transform& transform, TweenProperty property, float seconds,
                                       Vector3 strength, int vibrato, float randomness, bool fadeOut)
{
    const std::uint32_t slot = NewSlot(TweenKind::Shake, Seconds(seconds, "shake"));
    TweenSlot& s = pool_[slot];
    s.property = property;
    s.channels = XYZ;
    s.mask = NonZeroAxes(strength);
    s.transform = &transform;
    s.target = &transform;
    s.link = Handle<Object>(&transform.GetGameObject());
    s.linked = true;
    // Has to follow NewSlot, since SetShake reads the duration from the record.
    SetShake(s, TweenTraits<Vector3>::Pack(strength), vibrato, randomness, fadeOut);
    return HandleOf(slot);
}

// Sets no target or link. The caller still has to fill in the end value or the shake, and Value,
// which passes no getter, also sets from and fixedFrom.
std::uint32_t TweenManager::NewCustom(TweenKind kind, std::uint8_t channels, std::uint8_t mask, Getter get,
                                      Setter set, float seconds)
{
    const std::uint32_t slot = NewSlot(kind, Seconds(seconds, "through functions"));
    TweenSlot& s = pool_[slot];
    s.property = TweenProperty::Custom;
    s.channels = channels;
    s.mask = mask;
    s.get = std::move(get);
    s.set = std::move(set);
    return slot;
}

// Each shake draws twice from random_, so its path depends on how many shakes were made before it.
void TweenManager::SetShake(TweenSlot& s, TweenValue strength, int vibrato, float randomness, bool fadeOut)
{
    const std::uint64_t seed = (static_cast<std::uint64_t>(random_.Next()) << 32) | random_.Next();
    s.shake = ShakePath::Make(strength, static_cast<float>(s.duration), vibrato, randomness, fadeOut, seed);
}

Tween TweenManager::Move(Transform& t, Vector3 to, float seconds)
{
    return MakeTransform(t, TweenProperty::WorldPosition, XYZ, to, seconds);
}
Tween TweenManager::MoveX(Transform& t, float to, float seconds)
{
    // The zeros are fillers: the mask 0b001 selects x alone.
    return MakeTransform(t, TweenProperty::WorldPosition, 0b001, {to, 0, 0}, seconds);
}
Tween TweenManager::MoveY(Transform& t, float to, float seconds)
{
    return MakeTransform(t, TweenProperty::WorldPosition, 0b010, {0, to, 0}, seconds);
}
Tween TweenManager::MoveZ(Transform& t, float to, float seconds)
{
    return MakeTransform(t, TweenProperty::WorldPosition, 0b100, {0, 0, to}, seconds);
}
Tween TweenManager::MoveLocal(Transform& t, Vector3 to, float seconds)
{
    return MakeTransform(t, TweenProperty::LocalPosition, XYZ, to, seconds);
}
Tween TweenManager::MoveLocalX(Transform& t, float to, float seconds)
{
    return MakeTransform(t, TweenProperty::LocalPosition, 0b001, {to, 0, 0}, seconds);
}
Tween TweenManager::MoveLocalY(Transform& t, float to, float seconds)
{
    return MakeTransform(t, TweenProperty::LocalPosition, 0b010, {0, to, 0}, seconds);
}
Tween TweenManager::MoveLocalZ(Transform& t, float to, float seconds)
{
    return MakeTransform(t, TweenProperty::LocalPosition, 0b100, {0, 0, to}, seconds);
}
Tween TweenManager::Scale(Transform& t, Vector3 to, float seconds)
{
    return MakeTransform(t, TweenProperty::LocalScale, XYZ, to, seconds);
}
Tween TweenManager::Scale(Transform& t, float uniform, float seconds)
{
    return MakeTransform(t, TweenProperty::LocalScale, XYZ, {uniform, uniform, uniform}, seconds);
}
Tween TweenManager::Rotate(Transform& t, Vector3 eulerDegrees, float seconds)
{
    return MakeTransform(t, TweenProperty::LocalEuler, XYZ, eulerDegrees, seconds);
}
Tween TweenManager::ShakePosition(Transform& t, float seconds, Vector3 strength, int vibrato,
                                  float randomness, bool fadeOut)
{
    return MakeTransformShake(t, TweenProperty::LocalPosition, seconds, strength, vibrato, randomness,
                              fadeOut);
}
Tween TweenManager::ShakeRotation(Transform& t, float seconds, Vector3 strength, int vibrato,
                                  float randomness, bool fadeOut)
{
    return MakeTransformShake(t, TweenProperty::LocalEuler, seconds, strength, vibrato, randomness, fadeOut);
}

Tween TweenManager::Interval(float seconds)
{
    return HandleOf(NewSlot(TweenKind::Interval, Seconds(seconds, "interval")));
}

Tween TweenManager::DelayedCall(float seconds, std::function<void()> callback)
{
    const std::uint32_t slot = NewSlot(TweenKind::Interval, Seconds(seconds, "delayed call"));
    // Because the call is the interval's onComplete, killing the tween without complete drops it:
    // End runs onKill only.
    pool_[slot].onComplete = std::move(callback);
    return HandleOf(slot);
}

Platform::Sequence TweenManager::Sequence()
{
    // Starts with no length; each item attached or interval appended extends it.
    const std::uint32_t slot = NewSlot(TweenKind::Sequence, 0);
    return Platform::Sequence(this, pool_.IdOf(slot));
}

void TweenManager::End(std::uint32_t slot, bool notify)
{
    TweenSlot& s = pool_[slot];
    // Killed before onKill runs, so a callback that calls KillTarget or KillAll finds the slot no
    // longer live and cannot end it twice.
    pool_.Kill(slot);
    // The record stays intact until the next Tidy, so the callback may run from inside the tween itself.
    if (notify && s.onKill) s.onKill();
}

void TweenManager::CompleteSlot(std::uint32_t slot)
{
    TweenSlot& s = pool_[slot];
    const std::uint32_t generation = s.generation;
    // An endless tween has no end to jump to, so its loop count is cut to finish with the current
    // loop. With delay 0.5, duration 2 and position 5, 4.5 / 2 gives 2 full loops, so loops
    // becomes 3. During the delay, or with zero duration, it becomes 1.
    if (s.loops < 0)
    {
        long long loop = 0;
        if (s.duration > 0 && s.position > s.delay)
            loop = static_cast<long long>((s.position - s.delay) / s.duration);
        // Capped while still a long long, so the narrowing to int cannot overflow.
        s.loops = static_cast<int>(std::min<long long>(loop + 1, INT_MAX));
    }
    const StepResult r = player_.Goto(slot, TweenPlayer::TotalSpan(s), true);
    // A callback run by the jump may have ended the tween already, and ending it again would
    // repeat onKill.
    if (!pool_.IsLive(slot, generation)) return;
    End(slot, r == StepResult::Ok);
}

// Returns true when the caller must stop. A sequence refers to its items by slot, so an item ended
// alone would leave it pointing at a record that could be reused.
bool TweenManager::RefuseNested(const TweenSlot& s, const char* what) const
{
    if (s.parent == NoSlot) return false;
    Log::Warning("Tween::", what, " refused: the tween is inside a sequence; control the sequence instead");
    return true;
}

void TweenManager::KillTween(TweenId id, bool complete)
{
    TweenSlot* s = Find(id);
    // An ended id finds nothing and is ignored without a warning.
    if (!s || RefuseNested(*s, "Kill")) return;
    if (complete)
        CompleteSlot(id.slot);
    else
        End(id.slot, true);
}

// Searches nested sequences to any depth. The recursion ends because Extendable refuses additions
// to a nested sequence, so no sequence can come to contain itself.
bool TweenManager::Targets(const TweenSlot& s, const void* target) const
{
    if (s.target == target) return true;
    for (const SequenceChild& c : s.children)
        if (Targets(pool_[c.slot], target)) return true;
    return false;
}

int TweenManager::KillTarget(const void* target, bool complete)
{
    if (target == nullptr) return 0;
    int ended = 0;
    // The count is fixed up front, so tweens made by onComplete or onKill callbacks during this
    // call survive it.
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        const std::uint32_t slot = active_[i];
        const TweenSlot& s = pool_[slot];
        // Items are passed over here but still found through their sequence, which then ends as a
        // whole and counts once.
        if (s.state != SlotState::Live || s.parent != NoSlot || !Targets(s, target)) continue;
        ++ended;
        if (complete)
            CompleteSlot(slot);
        else
            End(slot, true);
    }
    return ended;
}

void TweenManager::KillAll(bool complete)
{
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        const std::uint32_t slot = active_[i];
        const TweenSlot& s = pool_[slot];
        // Also skips tweens that a callback from an earlier round has already ended.
        if (s.state != SlotState::Live || s.parent != NoSlot) continue;
        if (complete)
            CompleteSlot(slot);
        else
            End(slot, true);
    }
}

bool TweenManager::IsTweening(const void* target) const
{
    if (target == nullptr) return false;
    for (std::uint32_t slot : active_)
    {
        const TweenSlot& s = pool_[slot];
        // Ended tweens stay listed until Tidy, hence the state test. A paused tween still counts
        // as tweening.
        if (s.state == SlotState::Live && s.parent == NoSlot && Targets(s, target)) return true;
    }
    return false;
}

std::size_t TweenManager::ActiveCount() const
{
    // The size of active_ would be too high between tidy-ups, when it can still hold ended and
    // nested entries.
    return static_cast<std::size_t>(std::count_if(active_.begin(), active_.end(),
                                                  [this](std::uint32_t slot)
                                                  {
                                                      const TweenSlot& s = pool_[slot];
                                                      return s.state == SlotState::Live && s.parent == NoSlot;
                                                  }));
}

void TweenManager::Reserve(std::size_t tweens)
{
    pool_.Reserve(tweens);
    // Items of a sequence pass through active_ too, so it needs the same room as the pool.
    active_.reserve(tweens);
}

} // namespace Veltmoor::Platform
