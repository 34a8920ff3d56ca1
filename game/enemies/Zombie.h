#pragma once
// A zombie: a ragdoll that walks in from a screen edge, is thrown into the playfield by an edge
// activator, then tumbles and bounces until its health is gone. Made by the stacks from a template and
// tuned per size through InitializeSettings.
#include "game/enemies/Enemy.h"
#include "game/enemies/IFreezable.h"
#include "game/enemies/IRagdoll.h"
#include "game/enemies/ZombieSettings.h"
#include "game/enemies/ZombieState.h"
#include "platform/core/Color.h"
#include "platform/core/Connection.h"

#include <vector>

namespace Veltmoor
{

namespace Platform
{
class Injector;
class Renderer;
} // namespace Platform

class Ragdoll;
class RandomSource;
class ZombieTypeData;

class Zombie final : public Enemy<ZombieSettings>, public IRagdoll, public IFreezable
{
public:
    /// Set by the template: the ragdoll on this object, the pelvis (where kill effects go) and the
    /// renderers whose material is tinted and re-skinned.
    void SetParts(Ragdoll& ragdoll, Platform::Transform& pelvis, std::vector<Platform::Renderer*> renderers);

    void OnInject(Platform::Injector& injector) override;
    void Construct(RandomSource& random);
    /// For tests and code-built zombies.
    void Configure(RandomSource& random) { Construct(random); }

    ::Veltmoor::HitableType HitableType() const override;
    ZombieSizeType SizeType() const;
    ::Veltmoor::Ragdoll& GetRagdoll() const { return *ragdoll; }
    Platform::Transform& Pelvis() const { return *pelvis; }
    ::Veltmoor::ZombieState ZombieState() const { return zombieState; }
    ::Veltmoor::RagdollState RagdollState() const override { return ragdollState; }
    const std::vector<Platform::Rigidbody*>& Rigidbodies() const override;

    /// A size's look and tuning: local scale, settings (which must outlive the zombie) and skin.
    void InitializeSettings(const ZombieTypeData& data);
    /// Sets health (current and maximum), reports it, and enters `state`: Move turns the zombie toward
    /// the centre and lets it walk, Ragdoll makes it a target already falling, Waiting does nothing more.
    void Initialize(::Veltmoor::ZombieState state, int health);
    /// Turns the zombie to its start rotation, mirrored on the right half of the screen so it faces the
    /// centre. Place it first: the side is read from its position.
    void ApplyDefaultRotation();

    /// The health rule, then a flash unless one is running or cooling down.
    void Hit(HitType hitType, int damage) override;
    /// Raises OnZombieDead, then OnDestroyed, and destroys the zombie with its ragdoll. Runs once.
    void TryDestroy() override;

    Platform::Event<Zombie&> OnZombieDead;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    void Flick() override;
    void Unflick() override;

private:
    void OnRagdollActivated();

    RandomSource* random = nullptr;
    ::Veltmoor::Ragdoll* ragdoll = nullptr;
    Platform::Transform* pelvis = nullptr;
    std::vector<Platform::Renderer*> renderers;
    ::Veltmoor::ZombieState zombieState = ::Veltmoor::ZombieState::Waiting;
    ::Veltmoor::RagdollState ragdollState = ::Veltmoor::RagdollState::Move;
    std::vector<Platform::Color> cachedStartColors;
    Platform::Connection ragdollActivated;
};

} // namespace Veltmoor
