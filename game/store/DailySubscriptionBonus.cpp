/*
 * Lowers the countdown, tells its listeners, and only then sets the ended flag, so listeners first
 * told 0 still read it unset.
 */
#include "game/store/DailySubscriptionBonus.h"

#include <algorithm>
#include <limits>

namespace Veltmoor
{

void DailySubscriptionBonus::Tick(float unscaledSeconds)
{
    currentTimer = std::clamp(currentTimer - unscaledSeconds, 0.0f, std::numeric_limits<float>::max());
    onTimerChanged.Invoke(currentTimer);
    if (currentTimer <= 0) isTimerEnded = true;
}

} // namespace Veltmoor
