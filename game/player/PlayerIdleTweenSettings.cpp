#include "game/player/PlayerIdleTweenSettings.h"

#include "game/foundation/SettingsReader.h"

#include <cmath>

namespace Veltmoor
{

PlayerIdleTweenSettings PlayerIdleTweenSettings::Read(const SettingsReader& reader)
{
    const float left = reader.GetFloat("leftPositionX");
    const float right = reader.GetFloat("rightPositionX");
    const float duration = reader.GetFloat("moveDuration");
    if (!std::isfinite(left)) reader.Fail("leftPositionX", "must be a number");
    if (!std::isfinite(right)) reader.Fail("rightPositionX", "must be a number");
    // A trip of no time would turn the sway into a new tween every frame.
    if (!(duration > 0.0f) || !std::isfinite(duration))
        reader.Fail("moveDuration", "must be more than 0 seconds");
    return PlayerIdleTweenSettings(left, right, duration);
}

} // namespace Veltmoor
