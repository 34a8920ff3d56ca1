#pragma once
// Saves, when the app goes to the background or quits, what in play is written only now and then: the
// real-time reward countdowns (the case's and the daily VIP one), so time away is measured from the moment
// the player left, and the achievement counts, written about once a second, since a phone may end a
// backgrounded app unasked.
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

namespace Veltmoor
{

class RewardCaseHolder;
class Subscription;
namespace Achievements
{
class Achievements;
}

class LeaveSaver final : public Platform::Component
{
public:
    /// All must outlive the component.
    void Construct(RewardCaseHolder& holder, Subscription& subscription,
                   Achievements::Achievements& achievements)
    {
        this->holder = &holder;
        this->subscription = &subscription;
        this->achievements = &achievements;
    }
    void OnInject(Platform::Injector& injector) override { injector.Call(this, &LeaveSaver::Construct); }

    void OnApplicationPause(bool paused) override
    {
        if (paused) Save();
    }
    void OnApplicationQuit() override { Save(); }

private:
    void Save();

    RewardCaseHolder* holder = nullptr;
    Subscription* subscription = nullptr;
    Achievements::Achievements* achievements = nullptr;
};

} // namespace Veltmoor
