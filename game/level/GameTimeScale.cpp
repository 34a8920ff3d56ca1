/*
 * Stores each requested freeze and speed, and after every change works out one scale from all of
 * them and writes it to the scene's clock.
 */
#include "game/level/GameTimeScale.h"

#include "game/foundation/IAds.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>

namespace Veltmoor
{

namespace
{
float Unit(float value)
{
    // NaN would pass through clamp unchanged, so any non-finite value becomes full speed.
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 1.0f;
}
} // namespace

GameTimeScale::GameTimeScale(Platform::Scene& scene, IAds& ads) : ads(ads), time(scene.GetTime())
{
    Apply();
}

void GameTimeScale::SetFrozen(Freeze freeze, bool value)
{
    frozen[static_cast<std::size_t>(freeze)] = value;
    Apply();
}

bool GameTimeScale::IsStopped() const
{
    return std::any_of(frozen.begin(), frozen.end(), [](bool f) { return f; }) || ads.IsShowing();
}

void GameTimeScale::SetRunningScale(float scale)
{
    runningScale = Unit(scale);
    Apply();
}

void GameTimeScale::SetRampCap(float cap)
{
    rampCap = Unit(cap);
    Apply();
}

float GameTimeScale::Effective() const
{
    // The slower request wins: a running scale of 0.3 with a ramp cap of 0.5 gives 0.3.
    return IsStopped() ? 0.0f : std::min(runningScale, rampCap);
}

void GameTimeScale::Apply()
{
    time.SetTimeScale(Effective());
}

} // namespace Veltmoor
