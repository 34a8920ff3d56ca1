#pragma once
// Makes the cannon objects the saved count calls for (at start, after a bonus, and when the reward panel
// shows a new one) and lays every cannon out evenly around the orbit.
#include "platform/core/Connection.h"
#include "platform/di/Factory.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

namespace Veltmoor
{

class SmallCannon;
class SmallCannons;
class SmallCannonsRewardView;

class SmallCannonsView final : public Platform::Component
{
public:
    static constexpr float MaxAngle = 360.0f;

    void OnInject(Platform::Injector& injector) override
    {
        injector.Call(this, &SmallCannonsView::Construct);
    }
    /// Both must outlive the view.
    void Construct(SmallCannons& smallCannons, Platform::Factory<SmallCannon>& smallCannonFactory);
    /// Editor reference: the reward panel whose new slot makes the won cannon appear; nullptr for none.
    void SetRewardView(SmallCannonsRewardView* rewardView);

    /// As many new cannons as the count exceeds those present, then all laid out again.
    void SpawnCannons();

    void Start() override { SpawnCannons(); }
    void OnDestroy() override
    {
        granted.Disconnect();
        rewarded.Disconnect();
    }

private:
    SmallCannons* smallCannons = nullptr;
    Platform::Factory<SmallCannon>* factory = nullptr;
    Platform::Connection granted, rewarded;
};

} // namespace Veltmoor
