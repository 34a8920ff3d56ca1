/*
 * Builds the timeline a sequence plays. Tweens come in through Place and callbacks through
 * PlaceCallback; both ask Extendable for a record that may still change, work out a start time and
 * pass it to Attach. The next append goes at duration and the next join at lastStart, so the order
 * of calls matters.
 */
#include "platform/tween/Sequence.h"

#include "platform/core/Log.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>

namespace Veltmoor::Platform
{

Sequence& Sequence::Append(const Tween& tween)
{
    Place(tween, Placement::Append, 0, "Append");
    return *this;
}

Sequence& Sequence::Join(const Tween& tween)
{
    Place(tween, Placement::Join, 0, "Join");
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween)
{
    Place(tween, Placement::Insert, atSeconds, "Insert");
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    if (TweenSlot* seq = Extendable("AppendInterval"))
    {
        // The gap counts as the item added last: with duration 2, an interval of 1 gives lastStart
        // 2 and duration 3, so a Join then starts at 2.
        seq->lastStart = seq->duration;
        seq->duration += TweenManager::Seconds(seconds, "interval");
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
    PlaceCallback(std::move(callback), Placement::Append, 0, "AppendCallback");
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback)
{
    PlaceCallback(std::move(callback), Placement::Insert, atSeconds, "InsertCallback");
    return *this;
}

TweenSlot* Sequence::Extendable(const char* what) const
{
    TweenSlot* seq = manager_ ? manager_->Find(id_) : nullptr;
    if (!seq) return nullptr; // an ended sequence: like every call on an ended handle, nothing happens
    const char* problem = nullptr;
    // Attach stores a child's span in its parent, so a nested sequence that grew later would
    // outlast the span recorded for it.
    if (seq->parent != NoSlot)
        problem = "the sequence is inside another sequence; fill it before nesting it";
    else if (seq->started || seq->position > 0)
        problem = "the sequence has begun playing; fill it in the frame it is made";
    if (!problem) return seq;
    Log::Warning("Sequence::", what, " refused: ", problem);
    return nullptr;
}

void Sequence::Place(const Tween& tween, Placement placement, float atSeconds, const char* what)
{
    TweenSlot* seq = Extendable(what);
    if (!seq) return;
    // An id has meaning only in the manager that issued it, so it is looked up only when the
    // owners match.
    const TweenSlot* item = tween.Owner() == manager_ ? manager_->Find(tween.Id()) : nullptr;
    const char* problem = nullptr;
    if (tween.Owner() != manager_ && tween.Owner() != nullptr)
        problem = "the tween belongs to another tween manager";
    else if (!item)
        problem = "the tween has ended";
    else if (tween.Id() == id_)
        problem = "a sequence cannot hold itself";
    else if (item->parent != NoSlot)
        problem = "the tween is already inside a sequence";
    else if (item->started || item->position > 0)
        problem = "the tween has begun playing";
    else if (item->loops < 0)
        problem = "the tween loops forever, so nothing could follow it";
    if (problem)
    {
        Log::Warning("Sequence::", what, " refused: ", problem);
        return;
    }
    double start = seq->duration;
    if (placement == Placement::Join) start = seq->lastStart;
    if (placement == Placement::Insert) start = TweenManager::Seconds(atSeconds, "insert time");
    Attach(*seq, tween.Id().slot, start);
}

void Sequence::PlaceCallback(std::function<void()> callback, Placement placement, float atSeconds,
                             const char* what)
{
    TweenSlot* seq = Extendable(what);
    if (!seq) return;
    const double start =
        placement == Placement::Insert ? TweenManager::Seconds(atSeconds, "insert time") : seq->duration;
    // A callback is a zero-length interval with the function as its onComplete, so it lengthens
    // the sequence only when inserted past the end.
    const std::uint32_t slot = manager_->NewSlot(TweenKind::Interval, 0);
    manager_->pool_[slot].onComplete = std::move(callback);
    Attach(*seq, slot, start);
}

void Sequence::Attach(TweenSlot& seq, std::uint32_t child, double start)
{
    TweenSlot& item = manager_->pool_[child];
    item.parent = id_.slot;
    manager_->nestedInActive_ = true; // the manager stops driving it at its next tidy-up
    const double span = TweenPlayer::TotalSpan(item);
    // upper_bound lands behind children with an equal start, so those keep the order they were
    // added in.
    const auto at = std::upper_bound(seq.children.begin(), seq.children.end(), start,
                                     [](double t, const SequenceChild& c) { return t < c.start; });
    seq.children.insert(at, SequenceChild{child, start, span});
    // An insert that ends early must not shorten the sequence: with duration 3, a span of 1 at 0.5
    // leaves 3, yet the next Join starts at 0.5.
    seq.duration = std::max(seq.duration, start + span);
    seq.lastStart = start;
}

} // namespace Veltmoor::Platform
