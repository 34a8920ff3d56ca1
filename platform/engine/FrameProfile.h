#pragma once
// Where the frame loop's time goes: the wall-clock seconds each phase of the last frame took, and their
// sums since start, for benchmarks and the state dump. The frame loop is the only writer.
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Veltmoor::Platform
{

/// The phases of a frame, in the order the frame loop runs them.
enum class FramePhase : std::uint8_t
{
    Input,
    Physics,
    Update,
    Routines,
    Tweens,
    Services,
    Draw,
    Cleanup,
    None // between frames
};

class FrameProfile
{
public:
    static constexpr std::size_t PhaseCount = static_cast<std::size_t>(FramePhase::None);

    static std::string_view NameOf(FramePhase phase);

    /// Seconds the last finished frame spent in `phase`.
    double Seconds(FramePhase phase) const { return last_[Index(phase)]; }
    /// Seconds the last finished frame spent in all phases (the pause that paces the frame rate excluded).
    double FrameSeconds() const;
    /// Seconds spent in `phase` by every finished frame together.
    double TotalSeconds(FramePhase phase) const { return total_[Index(phase)]; }
    /// Frames finished since start.
    long long Frames() const { return frames_; }
    /// The phase running now; None between frames.
    FramePhase Current() const { return current_; }

    /// Ends the running phase (if any) and starts `phase`. Called by the frame loop only.
    void Enter(FramePhase phase);
    /// Ends the running phase and the frame. Called by the frame loop only.
    void EndFrame();

private:
    using Clock = std::chrono::steady_clock;
    static std::size_t Index(FramePhase phase) { return static_cast<std::size_t>(phase); }

    std::array<double, PhaseCount> running_{};
    std::array<double, PhaseCount> last_{};
    std::array<double, PhaseCount> total_{};
    FramePhase current_ = FramePhase::None;
    Clock::time_point since_{};
    long long frames_ = 0;
};

} // namespace Veltmoor::Platform
