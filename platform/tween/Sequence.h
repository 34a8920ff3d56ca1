#pragma once
// Handle to a timeline of tweens, intervals and callbacks that plays as one tween: it loops, eases,
// pauses and dies as a whole, and the tweens put into it are driven by it, not on their own.
//     auto pop = tweens.Sequence();
//     pop.Append(tweens.Scale(t, 1.15f, 0.1f)).Append(tweens.Scale(t, 1.0f, 0.1f));
// Fill it in the frame it is made: once it has begun playing, additions are refused. A tween placed in
// it takes its start value when the playhead reaches it, so consecutive moves chain.
#include "platform/tween/Tween.h"
#include "platform/tween/TweenOptions.h"

#include <cstdint>
#include <functional>

namespace Veltmoor::Platform
{

struct TweenSlot;

class Sequence : public TweenOptions<Sequence>
{
public:
    Sequence() = default;

    /// Places `tween` at the current end. Refused (logged, nothing changes) when this sequence has begun
    /// playing or is itself inside a sequence, or when `tween` has ended, has begun, is already inside a
    /// sequence, loops forever, belongs to another manager, or is this sequence.
    Sequence& Append(const Tween& tween);
    /// Places `tween` at the start of the item added last, so they play together.
    Sequence& Join(const Tween& tween);
    /// Places `tween` at `atSeconds` from the sequence's start, whatever else is there.
    Sequence& Insert(float atSeconds, const Tween& tween);
    /// Adds `seconds` of nothing at the end.
    Sequence& AppendInterval(float seconds);
    /// Calls `callback` when the playhead reaches the current end.
    Sequence& AppendCallback(std::function<void()> callback);
    /// Calls `callback` when the playhead reaches `atSeconds`.
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

    /// The same sequence as a Tween, to nest it in another sequence or keep it with other tweens.
    operator Tween() const { return Tween(manager_, id_); }

private:
    friend class TweenManager;
    Sequence(TweenManager* manager, TweenId id) : TweenOptions(manager, id) {}

    enum class Placement
    {
        Append,
        Join,
        Insert
    };
    /// This sequence's record when items may still be added to it; otherwise nullptr (logged).
    TweenSlot* Extendable(const char* what) const;
    void Place(const Tween& tween, Placement placement, float atSeconds, const char* what);
    void PlaceCallback(std::function<void()> callback, Placement placement, float atSeconds,
                       const char* what);
    void Attach(TweenSlot& sequence, std::uint32_t child, double start);
};

} // namespace Veltmoor::Platform
