/*
 * Turns a time in seconds into a loop number and an eased progress, then writes the resulting
 * value or drives a sequence's children to it. Goto is the way in; for a sequence it reaches
 * itself again through Apply, DriveSequence and DrivePath, so nesting is plain recursion over pool
 * slots. Setters and callbacks may kill the running tween, so its generation is remembered and
 * tested again after such calls. A destroyed target is reported up through the results, and start
 * values are captured once, on the first step past the delay.
 */
#include "platform/tween/TweenPlayer.h"

#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Veltmoor::Platform
{

namespace
{
constexpr double Forever = std::numeric_limits<double>::infinity();

bool Gone(const TweenSlot& s)
{
    return s.linked && s.link.IsGone();
}
} // namespace

// The delay counts once: delay 0.5, duration 2 and 3 loops give 6.5 seconds.
double TweenPlayer::TotalSpan(const TweenSlot& s)
{
    return s.loops < 0 ? Forever : s.delay + s.duration * s.loops;
}

StepResult TweenPlayer::Goto(std::uint32_t index, double position, bool forward)
{
    TweenSlot& s = pool_[index];
    const std::uint32_t generation = s.generation;
    const double total = TotalSpan(s);
    position = std::clamp(position, 0.0, total);
    s.position = position;

    if (position < s.delay)
    {
        // Only a sequence playing backwards brings a started child back into its delay: show its start.
        if (!s.started) return StepResult::Ok;
        s.completed = false;
        return Apply(index, 0, Easing::Evaluate(s.ease, 0.0f, s.overshoot));
    }
    // Capturing is put off until the delay is over, so a start value that is read reflects where
    // the property is by then. A failed start leaves started false.
    if (!s.started)
    {
        if (Start(index) == StepResult::TargetGone) return StepResult::TargetGone;
        s.started = true;
    }

    long long loop = 0;
    double progress = 1;
    // With delay 1, duration 2 and 3 loops, position 4.5 gives loopsDone 1 and progress 0.75.
    // Position 3 is already loop 1 at progress 0, while position 7 is held at loop 2 with progress
    // 1 instead of opening a fourth loop.
    if (s.duration > 0)
    {
        const double loopsDone = std::floor((position - s.delay) / s.duration);
        if (s.loops >= 0 && loopsDone >= s.loops)
        {
            loop = s.loops - 1;
        }
        else
        {
            loop = static_cast<long long>(loopsDone);
            progress = (position - s.delay - loopsDone * s.duration) / s.duration;
        }
    }
    else if (s.loops > 0)
    {
        // A zero-length tween jumps to the end of its last loop, so with Yoyo and 2 loops it lands
        // on its start value.
        loop = s.loops - 1;
    }
    if (s.loopType == LoopType::Yoyo && (loop & 1)) progress = 1 - progress;

    // Linear keeps double precision, which very long tweens (a shake of a whole level) need.
    const double eased = s.ease == Ease::Linear
                             ? progress
                             : Easing::Evaluate(s.ease, static_cast<float>(progress), s.overshoot);
    if (Apply(index, loop, eased) == StepResult::TargetGone) return StepResult::TargetGone;
    if (!pool_.IsLive(index, generation)) return StepResult::Ok;
    if (s.onUpdate)
    {
        s.onUpdate();
        if (!pool_.IsLive(index, generation)) return StepResult::Ok;
    }
    if (position < total)
    {
        s.completed = false;
    }
    else if (forward && !s.completed)
    {
        // The flag is set before the callback and stays set at the end, so further forward steps
        // there don't call back again.
        s.completed = true;
        if (s.onComplete) s.onComplete();
    }
    return StepResult::Ok;
}

StepResult TweenPlayer::Start(std::uint32_t index)
{
    TweenSlot& s = pool_[index];
    if (Gone(s)) return StepResult::TargetGone;
    if (s.kind == TweenKind::Shake)
    {
        s.from = Read(s);
    }
    else if (s.kind == TweenKind::Property)
    {
        if (!s.fixedFrom) s.from = Read(s);
        // Turns the offset into an absolute end: start 3 and offset 2 give 5. Rewind keeps started
        // set, so the offset isn't added again on later loops of a sequence.
        if (s.relative)
            for (int c = 0; c < 4; ++c)
                if (s.mask & (1u << c)) s.to.v[c] += s.from.v[c];
    }
    return StepResult::Ok;
}

StepResult TweenPlayer::Apply(std::uint32_t index, long long loop, double eased)
{
    TweenSlot& s = pool_[index];
    if (s.kind == TweenKind::Interval) return StepResult::Ok;
    if (Gone(s)) return StepResult::TargetGone;
    if (s.kind == TweenKind::Sequence) return DriveSequence(index, loop, eased * s.duration);
    if (s.mask == 0) return StepResult::Ok;

    // Channels this tween does not own are read back, so a tween on x alone leaves y to whoever moves it.
    TweenValue value = s.mask == s.channels ? s.from : Read(s);
    if (s.kind == TweenKind::Property)
    {
        for (int c = 0; c < 4; ++c)
            if (s.mask & (1u << c)) value.v[c] = s.from.v[c] + (s.to.v[c] - s.from.v[c]) * eased;
    }
    else
    {
        const TweenValue offset = s.shake.Offset(eased);
        for (int c = 0; c < 4; ++c)
            if (s.mask & (1u << c)) value.v[c] = s.from.v[c] + offset.v[c];
    }
    Write(s, value);
    return StepResult::Ok;
}

StepResult TweenPlayer::DriveSequence(std::uint32_t index, long long loop, double local)
{
    TweenSlot& s = pool_[index];
    const std::uint32_t generation = s.generation;
    StepResult r = StepResult::Ok;
    if (loop == s.prevLoop)
    {
        r = DrivePath(index, s.prevLocal, local);
    }
    else
    {
        // Finish the loop the playhead was in, in the direction it was playing, then enter the new one
        // from where that loop begins. Loops skipped entirely by a long frame are not replayed.
        const bool wasBackwards = s.loopType == LoopType::Yoyo && (s.prevLoop & 1);
        // Take a linear 4 second sequence going from 3.5 in loop 0 to 0.2 seconds into loop 1.
        // Yoyo drives 3.5 to 4 and then 4 to 3.8; Restart drives 3.5 to 4, rewinds, and then
        // drives 0 to 0.2.
        const double boundary = wasBackwards ? 0.0 : s.duration;
        r = DrivePath(index, s.prevLocal, boundary);
        if (r != StepResult::Ok || !pool_.IsLive(index, generation)) return r;
        double entry = boundary;
        if (s.loopType == LoopType::Restart)
        {
            // Last to first, so when children share a property the earliest one's start value is
            // written last and remains.
            for (std::size_t i = s.children.size(); i-- > 0;)
            {
                r = Rewind(s.children[i].slot);
                if (r != StepResult::Ok || !pool_.IsLive(index, generation)) return r;
            }
            entry = 0.0;
        }
        r = DrivePath(index, entry, local);
    }
    if (r != StepResult::Ok || !pool_.IsLive(index, generation)) return r;
    s.prevLoop = loop;
    s.prevLocal = local;
    return StepResult::Ok;
}

StepResult TweenPlayer::DrivePath(std::uint32_t index, double from, double to)
{
    TweenSlot& s = pool_[index];
    const std::uint32_t generation = s.generation;
    const bool forward = to >= from;
    const double lo = std::min(from, to);
    const double hi = std::max(from, to);
    const std::size_t count = s.children.size();
    // Children run in start order going forwards and in reverse going backwards, so where two of them
    // write the same property the one later on the timeline has the last word.
    for (std::size_t step = 0; step < count; ++step)
    {
        // A copy, so it stays valid if a callback run by Goto makes the vector grow.
        const SequenceChild c = s.children[forward ? step : count - 1 - step];
        const double end = c.start + c.span;
        // Both ends are inclusive, so a zero-length callback child at 2 runs on a path from 1.5 to
        // 2. The next path, starting at 2, meets it again, and the completed test below passes it
        // over.
        if (c.start > hi || end < lo) continue;
        TweenSlot& child = pool_[c.slot];
        if (forward && child.completed && lo >= end) continue; // finished earlier, nothing left to write
        if (!forward && !child.started) continue;              // never reached, nothing to undo
        // A child crossed whole in one long step is still put at its end: start 1.5, span 0.5 and
        // a playhead at 3 clamp to 0.5.
        const StepResult r = Goto(c.slot, std::clamp(to - c.start, 0.0, c.span), forward);
        if (r != StepResult::Ok) return r;
        if (!pool_.IsLive(index, generation)) return StepResult::Ok;
        // Played back past its start: it completes again, and calls back again, on the next forward pass.
        if (!forward && to <= c.start) child.completed = false;
    }
    return StepResult::Ok;
}

StepResult TweenPlayer::Rewind(std::uint32_t index)
{
    TweenSlot& s = pool_[index];
    StepResult r = StepResult::Ok;
    if (s.started)
    {
        if (s.kind == TweenKind::Sequence)
        {
            const std::uint32_t generation = s.generation;
            for (std::size_t i = s.children.size(); i-- > 0;)
            {
                r = Rewind(s.children[i].slot);
                if (r != StepResult::Ok || !pool_.IsLive(index, generation)) return r;
            }
            s.prevLoop = 0;
            s.prevLocal = 0;
        }
        else
        {
            // Applied directly rather than through Goto, so rewinding runs neither OnUpdate nor
            // OnComplete.
            r = Apply(index, 0, Easing::Evaluate(s.ease, 0.0f, s.overshoot));
        }
    }
    s.position = 0;
    s.completed = false;
    return r;
}

TweenValue TweenPlayer::Read(const TweenSlot& s) const
{
    switch (s.property)
    {
    case TweenProperty::WorldPosition:
        return TweenTraits<Vector3>::Pack(s.transform->Position());
    case TweenProperty::LocalPosition:
        return TweenTraits<Vector3>::Pack(s.transform->LocalPosition());
    case TweenProperty::LocalScale:
        return TweenTraits<Vector3>::Pack(s.transform->LocalScale());
    case TweenProperty::LocalEuler:
        return TweenTraits<Vector3>::Pack(s.transform->LocalEulerAngles());
    case TweenProperty::Custom:
        return s.get ? s.get() : s.from;
    case TweenProperty::None:
        break;
    }
    return {};
}

void TweenPlayer::Write(TweenSlot& s, const TweenValue& value)
{
    const Vector3 v = TweenTraits<Vector3>::Unpack(value);
    switch (s.property)
    {
    case TweenProperty::WorldPosition:
        s.transform->SetPosition(v);
        break;
    case TweenProperty::LocalPosition:
        s.transform->SetLocalPosition(v);
        break;
    case TweenProperty::LocalScale:
        s.transform->SetLocalScale(v);
        break;
    case TweenProperty::LocalEuler:
        s.transform->SetLocalEulerAngles(v);
        break;
    case TweenProperty::Custom:
        // Custom setters get the packed doubles with all four channels, not the Vector3 above,
        // which would lose the fourth channel and the double precision.
        if (s.set) s.set(value);
        break;
    case TweenProperty::None:
        break;
    }
}

} // namespace Veltmoor::Platform
