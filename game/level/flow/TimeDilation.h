#pragma once
// Slow motion while the player's finger is off the screen: during play the game's running speed eases
// toward the settings' minimum, and back toward the maximum while a finger steers. After a win or a loss it
// eases back to the maximum whatever the finger does. It leaves the speed alone while paused or resuming,
// in the start area and on the reward screens; freezes (the pause, the offer, an advertisement) are the
// time-scale owner's business and win over it.
#include "platform/di/ITickable.h"

#include <tuple>

namespace Veltmoor
{

class GameTimeScale;
class IFingerTracker;
class Level;
class Pause;
class SecondChance;
class TimeDilationSettings;

namespace Platform
{
class Scene;
class Time;
} // namespace Platform

class TimeDilation final : public Platform::ITickable
{
public:
    using Dependencies = std::tuple<const TimeDilationSettings&, const IFingerTracker&, const SecondChance&,
                                    const Level&, const Pause&, GameTimeScale&, Platform::Scene&>;

    /// Everything given must outlive the service.
    TimeDilation(const TimeDilationSettings& settings, const IFingerTracker& fingerTracker,
                 const SecondChance& secondChance, const Level& level, const Pause& pause,
                 GameTimeScale& timeScale, Platform::Scene& scene);

    /// One step of the approach: each frame closes duration × the frame's real seconds of the gap (at most
    /// all of it), so the approach is exponential and does not depend on where the speed stands.
    void Tick() override;

private:
    const TimeDilationSettings& settings;
    const IFingerTracker& fingerTracker;
    const SecondChance& secondChance;
    const Level& level;
    const Pause& pause;
    GameTimeScale& timeScale;
    Platform::Time& time;
};

} // namespace Veltmoor
