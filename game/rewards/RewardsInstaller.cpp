/*
 * Loads and completes both settings assets before binding anything, so a load that throws leaves
 * the container without any of these bindings.
 */
#include "game/rewards/RewardsInstaller.h"

#include "game/rewards/Subscription.h"
#include "game/store/RewardCaseHolder.h"
#include "platform/di/Container.h"

namespace Veltmoor
{

void RewardsInstaller::Install(Platform::Container& container)
{
    rewardCase = folder.Load<RewardCaseSettings>();
    rewardCase->Bind(clips);
    subscription = folder.Load<SubscriptionSettings>();
    container.BindInstance(*rewardCase);
    container.BindInstance(*subscription);
    container.Bind<RewardCaseHolder>();
    container.Bind<Subscription>();
}

} // namespace Veltmoor
