#pragma once
// The boss reward step: when the boss dies, the crystals of the level's row go to the purse, and OnEnded
// tells the win sequence of a boss level that it may play on. The reward case that shows the crystals
// comes with the level screens; until then the step ends as soon as the crystals are granted.
#include "platform/core/Connection.h"
#include "platform/core/Event.h"
#include "platform/core/Vector3.h"
#include "platform/di/IDisposable.h"

#include <tuple>

namespace Veltmoor
{

class BossAttack;

class BossAttackView final : public Platform::IDisposable
{
public:
    using Dependencies = std::tuple<BossAttack&>;

    /// Listens to the boss's death; the controller must outlive the view.
    explicit BossAttackView(BossAttack& bossAttack);

    /// Crystals granted by the last reward step (0 before any).
    int LastReward() const { return lastReward; }

    /// The reward step has ended.
    Platform::Event<>& OnEnded() { return onEnded; }

    void Dispose() override { bossDead.Disconnect(); }

private:
    void Reward(Platform::Vector3 position);

    BossAttack& bossAttack;
    int lastReward = 0;
    Platform::Event<> onEnded;
    Platform::Connection bossDead;
};

} // namespace Veltmoor
