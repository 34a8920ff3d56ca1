#pragma once
// The boss reward step: when the boss dies, the crystals of the level's row go to the purse at once (so
// quitting during the showing loses nothing), a reward case shows them when the scene has one, and
// OnEnded tells the win sequence of a boss level that it may play on once the case is closed (at once
// without a case).
#include "platform/core/Connection.h"
#include "platform/core/Event.h"
#include "platform/core/Vector3.h"
#include "platform/di/IDisposable.h"

#include <tuple>

namespace Veltmoor
{

class BossAttack;
class IBossRewardCase;

class BossAttackView final : public Platform::IDisposable
{
public:
    using Dependencies = std::tuple<BossAttack&>;

    /// Listens to the boss's death; the controller must outlive the view.
    explicit BossAttackView(BossAttack& bossAttack);

    /// The case that shows the crystals, or nullptr; it must stay until it is replaced or cleared.
    void SetRewardCase(IBossRewardCase* rewardCase) { this->rewardCase = rewardCase; }

    /// Crystals granted by the last reward step (0 before any).
    int LastReward() const { return lastReward; }

    /// The reward step has ended.
    Platform::Event<>& OnEnded() { return onEnded; }

    void Dispose() override
    {
        bossDead.Disconnect();
        caseShown.Disconnect();
    }

private:
    void Reward(Platform::Vector3 position);
    void RewardShown();

    BossAttack& bossAttack;
    int lastReward = 0;
    Platform::Event<> onEnded;
    IBossRewardCase* rewardCase = nullptr;
    Platform::Connection bossDead, caseShown;
};

} // namespace Veltmoor
