#pragma once
// The boss's crystal case: after a boss fight the crystals already granted come down in a reward case;
// closing it lets the win sequence play on.
#include "game/enemies/IBossRewardCase.h"
#include "platform/core/Connection.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Injector.h"

#include <array>
#include <string>

namespace Veltmoor
{

class BossAttackView;
class CommonRewardCaseView;

namespace Platform
{
class RectTransform;
}

class BossRewardCaseView final : public Platform::Component, public IBossRewardCase
{
public:
    /// Editor references: where the case comes on screen and its template (a CommonRewardCaseView).
    void SetParts(Platform::RectTransform& parent, std::string asset)
    {
        rewardCaseParent = &parent;
        rewardCaseAsset = std::move(asset);
    }

    /// Becomes the boss reward step's case; the step must outlive this component.
    void Construct(BossAttackView& bossAttackView);
    void OnInject(Platform::Injector& injector) override
    {
        injector.Call(this, &BossRewardCaseView::Construct);
    }
    void OnDestroy() override;

    void ShowBossReward(int crystals) override;
    Platform::Event<>& OnBossRewardShown() override { return onBossRewardShown; }
    CommonRewardCaseView* CurrentCase() const { return currentRewardCase.Get(); }

private:
    void Opened();
    void Ended();

    BossAttackView* bossAttackView = nullptr;
    Platform::RectTransform* rewardCaseParent = nullptr;
    std::string rewardCaseAsset;
    Platform::Handle<CommonRewardCaseView> currentRewardCase;
    int crystals = 0;
    std::array<Platform::Connection, 2> caseConnections;
    Platform::Event<> onBossRewardShown;
};

} // namespace Veltmoor
