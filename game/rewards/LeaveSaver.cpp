#include "game/rewards/LeaveSaver.h"

#include "game/achievements/Achievements.h"
#include "game/rewards/Subscription.h"
#include "game/store/RewardCaseHolder.h"

namespace Veltmoor
{

void LeaveSaver::Save()
{
    if (holder) holder->Save();
    // Not before its countdown is loaded: an early save would write the locked placeholder.
    if (subscription && subscription->IsSubscriptionExist()) subscription->Save();
    if (achievements) achievements->SaveNow();
}

} // namespace Veltmoor
