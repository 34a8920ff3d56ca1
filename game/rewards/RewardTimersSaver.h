#pragma once
// Saves the real-time reward countdowns (the case's and the daily VIP one) when the app goes to the
// background or quits, so time away is measured from the moment the player left.
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

namespace Veltmoor
{

class RewardCaseHolder;
class Subscription;

class RewardTimersSaver final : public Platform::Component
{
public:
    /// Both must outlive the component.
    void Construct(RewardCaseHolder& holder, Subscription& subscription)
    {
        this->holder = &holder;
        this->subscription = &subscription;
    }
    void OnInject(Platform::Injector& injector) override
    {
        injector.Call(this, &RewardTimersSaver::Construct);
    }

    void OnApplicationPause(bool paused) override
    {
        if (paused) Save();
    }
    void OnApplicationQuit() override { Save(); }

private:
    void Save();

    RewardCaseHolder* holder = nullptr;
    Subscription* subscription = nullptr;
};

} // namespace Veltmoor
