#pragma once
// The zombie's physics bodies and the pushes the arena gives them: bounces from the floor and the walls,
// the throw apart at a split, random tumbling. The bodies are kinematic while the zombie walks and fall
// once the ragdoll is activated.
#include "game/enemies/IPushable.h"
#include "game/foundation/MinMax.h"
#include "platform/core/Event.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Veltmoor
{

namespace Platform
{
class Injector;
class Rigidbody;
} // namespace Platform

class RagdollSettings;
class RandomSource;

class Ragdoll final : public Platform::Component, public IPushable
{
public:
    /// Set by the template: `center` is the pelvis body (the zombie's main transform), `rigidbodies`
    /// every body of the ragdoll, `center` among them. They live below the ragdoll's object.
    void SetBodies(Platform::Rigidbody& center, std::vector<Platform::Rigidbody*> rigidbodies);

    void OnInject(Platform::Injector& injector) override;
    /// Takes the tuning ranges and the game's random source.
    void Construct(const RagdollSettings& settings, RandomSource& random);
    /// For tests and code-built ragdolls: the tuning without a container.
    void Configure(const RagdollSettings& settings, RandomSource& random) { Construct(settings, random); }

    Platform::Rigidbody* Center() const { return center; }
    const std::vector<Platform::Rigidbody*>& Rigidbodies() const { return rigidbodies; }

    /// Raises OnRagdollActivated, then lets every body fall under physics.
    void ActivateRagdoll();
    /// Makes every body kinematic again (it stops).
    void DeactivateRagdoll();
    bool FirstHitFromFloor() const override { return firstHitFromFloor; }
    void PushByFloor() override;
    void PushByFloor(float directionX) override;
    void PushByWall(bool isLeftWall, bool pushUp) override;
    /// Activates the ragdoll, moves its bodies to the split layer (12), gives every body `direction` as
    /// its velocity (m/s; z ignored) and its own random torque.
    void PushBySplit(Platform::Vector3 direction);
    /// A random torque on every body.
    void AddRandomTorque();
    void ChangeFirstHit() override { firstHitFromFloor = true; }
    /// Puts every body's object on physics layer `mask` (the markers below keep theirs).
    void ChangeMask(int mask);

    Platform::Event<> OnRagdollActivated;

    /// The physics layer split children fly on.
    static constexpr int SplitLayer = 12;

    void FixedUpdate() override;

private:
    void AddRandomTorque(Platform::Rigidbody& body);
    float Draw(const MinMax& range);

    RandomSource* random = nullptr;
    float rotationForce = 0.0f;
    Platform::Rigidbody* center = nullptr;
    std::vector<Platform::Rigidbody*> rigidbodies;
    MinMax leftRightBounceByWall;
    MinMax upDownBounceByWall;
    MinMax leftRightBounceByFloor;
    MinMax upBounceByFloor;
    bool firstHitFromFloor = false;
};

} // namespace Veltmoor
