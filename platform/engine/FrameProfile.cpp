/*
 * Works as a stopwatch that is always charged to one phase: Enter closes the running phase and
 * opens the next, and EndFrame publishes the sums. Readers see last_ and total_, which change only
 * in EndFrame, so a frame in progress never shows half-filled.
 */
#include "platform/engine/FrameProfile.h"

namespace Veltmoor::Platform
{

std::string_view FrameProfile::NameOf(FramePhase phase)
{
    switch (phase)
    {
    case FramePhase::Input:
        return "input";
    case FramePhase::Physics:
        return "physics";
    case FramePhase::Update:
        return "update";
    case FramePhase::Routines:
        return "routines";
    case FramePhase::Tweens:
        return "tweens";
    case FramePhase::Services:
        return "services";
    case FramePhase::Draw:
        return "draw";
    case FramePhase::Cleanup:
        return "cleanup";
    case FramePhase::None:
        break;
    }
    return "none";
}

double FrameProfile::FrameSeconds() const
{
    double sum = 0;
    for (double s : last_)
        sum += s;
    return sum;
}

void FrameProfile::Enter(FramePhase phase)
{
    const Clock::time_point now = Clock::now();
    // None has no slot: its index equals PhaseCount, one past the arrays. Adding rather than
    // assigning lets a phase be entered twice in a frame.
    if (current_ != FramePhase::None)
        running_[Index(current_)] += std::chrono::duration<double>(now - since_).count();
    current_ = phase;
    since_ = now;
}

void FrameProfile::EndFrame()
{
    Enter(FramePhase::None);
    for (std::size_t i = 0; i < PhaseCount; ++i)
    {
        last_[i] = running_[i];
        total_[i] += running_[i];
        running_[i] = 0;
    }
    ++frames_;
}

} // namespace Veltmoor::Platform
