/*
 * Works out what is left of a saved countdown.
 */
#include "game/store/RewardTimerData.h"

#include <algorithm>

namespace Veltmoor
{

float RewardTimerData::TimerAt(std::int64_t now) const
{
    // Saved at 100 with 30 left, it gives 10 at 120, -10 at 140 and 30 at 50.
    const double elapsed = std::max(0.0, static_cast<double>(now) - lastTime);
    return static_cast<float>(static_cast<double>(lastTimer) - elapsed);
}

} // namespace Veltmoor
