#pragma once
// The blizzard in the scene: snow falls and a zone over the screen (all but a strip along the bottom)
// stops every fallen body that enters it, without gravity, until the blizzard ends; each then resumes
// with the speed it had, or a small nudge when it was at rest. Only the first blizzard of a scene lets
// late entrants drift a moment before they freeze.
#include "platform/core/Connection.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Injector.h"
#include "platform/scene/Routine.h"

#include <vector>

namespace Veltmoor
{

namespace Platform
{
class BoxCollider;
class ParticleSystem;
class Rigidbody;
} // namespace Platform

class Blizzard;
class GameCameraData;
class IFreezable;

class BlizzardView final : public Platform::Component
{
public:
    /// Game seconds a late entrant drifts before it freezes, and after which entrants count as late.
    static constexpr float DelayToFreeze = 0.2f;
    static constexpr float DelayToWait = 0.5f;

    /// Editor reference: the zone's trigger, on this object.
    explicit BlizzardView(Platform::BoxCollider& box) : boxCollider(&box) {}

    void OnInject(Platform::Injector& injector) override { injector.Call(this, &BlizzardView::Construct); }
    /// Listens to the blizzard and lays the zone out over the screen. Both must outlive this component.
    void Construct(Blizzard& blizzard, const GameCameraData& gameCameraData);

    bool ZoneEnabled() const;
    std::size_t FrozenCount() const { return freezableObjects.size(); }

    void OnTriggerEnter(Platform::Collider& other) override;
    void Update() override;
    void OnDestroy() override;

private:
    struct FreezableObject
    {
        Platform::Handle<Platform::Rigidbody> rigidbody;
        Platform::Vector3 velocity;
        float angularVelocity = 0;
    };

    void Started();
    void Ended();
    void Freeze(const IFreezable& freezable);
    void Unfreeze();
    Platform::Routine FreezeLater(Platform::Handle<Platform::GameObject> root);
    Platform::Routine SwitchToWaiting();

    Platform::BoxCollider* boxCollider;
    Blizzard* blizzard = nullptr;
    const GameCameraData* gameCameraData = nullptr;
    Platform::Handle<Platform::ParticleSystem> snowParticles;
    std::vector<FreezableObject> freezableObjects;
    bool delayToWaitStarted = false;
    Platform::RoutineId delayToFreeze{};
    bool hasDelayToFreeze = false;
    bool waiting = false;
    Platform::Connection started, ended;
};

} // namespace Veltmoor
