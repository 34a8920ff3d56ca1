#pragma once
// TEMPORARY GLUE, replaced by the level screens: until they exist, a tap in the idle playfield (a finger
// lifted that did not touch down on UI) leads through the level flow. Waiting in Prepare, it starts the
// level; after a loss it closes the lost level (back to Prepare, the next tap starts again); after a win,
// whose reward screens are over at once, it restarts the scene, which builds the next level from its save
// in Prepare with the main screen. A finger that was down when the level ended is no tap: the lift of the
// finger that was steering is not a request to go on. A boss level's win waits for the boss reward step
// to end as well.
//
// One tap starts the level once; the next start waits for the level to end or be reset, so a boss level
// (which stays where it was while its boss is announced) is not announced again by every tap.
#include "platform/core/Connection.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

#include <vector>

namespace Veltmoor
{

class BossAttackView;
class Level;

namespace Platform
{
class Input;
class Scene;
} // namespace Platform

class TapToStart final : public Platform::Component
{
public:
    /// Adds the object that carries it to the scene being built.
    static void Build(Platform::Scene& scene);

    /// Injection method: the level to start and the boss reward step, which must outlive this component.
    void Construct(Level& level, BossAttackView& reward);
    void OnInject(Platform::Injector& injector) override { injector.Call(this, &TapToStart::Construct); }

    void Update() override;

private:
    void Rearm() { armed = true; }
    void Ended();
    void Rewarded() { rewarded = true; }
    void BossRewardEnded() { bossRewardEnded = true; }
    /// Whether a finger of `input` was lifted as a tap this frame; forgets the fingers held through the end.
    bool Tapped(const Platform::Input& input);

    Level* level = nullptr;
    Platform::Connection reseted, ended, rewarding, bossReward;
    std::vector<int> heldThroughEnd; // ids of fingers down when the level ended
    bool armed = true;
    bool rewarded = false;
    bool bossRewardEnded = false;
};

} // namespace Veltmoor
