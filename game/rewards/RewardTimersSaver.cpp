#include "game/rewards/RewardTimersSaver.h"

#include "game/rewards/Subscription.h"
#include "game/store/RewardCaseHolder.h"

namespace Veltmoor
{

void RewardTimersSaver::Save()
{
    if (holder) holder->Save();
    // Not before its countdown is loaded: an early save would write the locked placeholder.
    if (subscription && subscription->IsSubscriptionExist()) subscription->Save();
}

} // namespace Veltmoor
