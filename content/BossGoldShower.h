#pragma once
// A dead boss bursts into a shower of coins. The boss fight and the level's gold know nothing of each
// other, so the scene joins them here.
#include "platform/core/Connection.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

namespace Veltmoor
{

class BossAttack;
class GoldHolder;

class BossGoldShower final : public Platform::Component
{
public:
    static void Build(Platform::Scene& scene);

    /// Injection method; both services must outlive this component.
    void Construct(BossAttack& bossAttack, GoldHolder& goldHolder);
    void OnInject(Platform::Injector& injector) override { injector.Call(this, &BossGoldShower::Construct); }

private:
    void BossDead(Platform::Vector3 position);

    GoldHolder* goldHolder = nullptr;
    Platform::Connection bossDead;
};

} // namespace Veltmoor
