#pragma once
// The one owner of the global time scale during a scene. Several features want the game slower or
// frozen: the pause, the second-chance offer, a rewarded advertisement, the resume ramp after a pause and
// the slow motion while no finger is down. Each tells this owner what it wants and the owner writes the
// engine's scale, so none of them can undo another's freeze by restoring a value it remembered.
//
// The rule: frozen (0) while any freeze is held or an advertisement is showing; otherwise the running
// speed the time dilation asks for, capped by the resume ramp while one runs.
#include "platform/di/ITickable.h"

#include <array>
#include <tuple>

namespace Veltmoor
{

class IAds;

namespace Platform
{
class Scene;
class Time;
} // namespace Platform

class GameTimeScale final : public Platform::ITickable
{
public:
    enum class Freeze
    {
        Pause,
        SecondChanceOffer,
        Count
    };

    using Dependencies = std::tuple<Platform::Scene&, IAds&>;

    /// Writes `scene`'s time scale; asks `ads` whether one is showing. Both must outlive this service.
    GameTimeScale(Platform::Scene& scene, IAds& ads);

    /// Holds or lets go of one freeze; the scale follows at once.
    void SetFrozen(Freeze freeze, bool frozen);
    bool IsFrozen(Freeze freeze) const { return frozen[static_cast<std::size_t>(freeze)]; }
    /// Whether anything stops the game now (a freeze or an advertisement).
    bool IsStopped() const;

    /// The speed the game runs at when nothing freezes it, 0..1 (the time dilation's value).
    void SetRunningScale(float scale);
    float RunningScale() const { return runningScale; }
    /// The resume ramp's cap, 0..1; 1 once no ramp runs.
    void SetRampCap(float cap);
    float RampCap() const { return rampCap; }

    /// The engine's clock, for real-time countdowns of the owners.
    const Platform::Time& Time() const { return time; }

    /// What the rule gives now; the value written to the engine.
    float Effective() const;
    /// Writes the scale again, so an advertisement that began or ended since is followed.
    void Tick() override { Apply(); }

private:
    void Apply();

    IAds& ads;
    Platform::Time& time;
    std::array<bool, static_cast<std::size_t>(Freeze::Count)> frozen{};
    float runningScale = 1;
    float rampCap = 1;
};

} // namespace Veltmoor
