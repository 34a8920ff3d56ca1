#pragma once
// Moves a tween record to a point of its timeline and writes what that point means: the eased value of a
// property tween, the offset of a shake, or the state of every child of a sequence the playhead crossed.
// Internal to the tween library.
#include "platform/tween/TweenPool.h"

#include <cstdint>

namespace Veltmoor::Platform
{

enum class StepResult
{
    Ok,         // done, or the tween was ended by one of its own callbacks meanwhile
    TargetGone, // the object it animates (or is linked to) is destroyed: kill it without callbacks
};

class TweenPlayer
{
public:
    explicit TweenPlayer(TweenPool& pool) : pool_(pool) {}

    /// Seconds from the start to the end: delay plus every loop (infinite for endless loops).
    static double TotalSpan(const TweenSlot& s);

    /// Puts tween `slot` at `position` seconds (clamped to its span). OnUpdate runs, and OnComplete when
    /// the end is reached while playing `forward`.
    StepResult Goto(std::uint32_t slot, double position, bool forward);

private:
    StepResult Start(std::uint32_t slot);
    StepResult Apply(std::uint32_t slot, long long loop, double eased);
    StepResult DriveSequence(std::uint32_t slot, long long loop, double local);
    StepResult DrivePath(std::uint32_t slot, double from, double to);
    /// Back to the start values, children last to first, for the next loop of a restarting sequence.
    StepResult Rewind(std::uint32_t slot);
    TweenValue Read(const TweenSlot& s) const;
    void Write(TweenSlot& s, const TweenValue& value);

    TweenPool& pool_;
};

} // namespace Veltmoor::Platform
