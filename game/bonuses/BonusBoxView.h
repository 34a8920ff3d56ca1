#pragma once
// The bonus box: slides in like a walking zombie, falls and bounces once an activator switches its physics
// on, loses one point per hit with a short shield after each, and breaks into a pickup.
#include "game/enemies/BaseEnemy.h"
#include "game/enemies/IFreezable.h"
#include "game/enemies/IPushable.h"
#include "game/enemies/IRagdoll.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Injector.h"

#include <vector>

namespace Veltmoor
{

namespace Platform
{
class Rigidbody;
class SpriteRenderer;
} // namespace Platform

class BonusBoxSettings;
class BonusBoxTween;
class RandomSource;

class BonusBoxView final : public BaseEnemy, public IRagdoll, public IFreezable, public IPushable
{
public:
    /// Set by the template: the body on this object, its picture and the shake of the picture.
    void SetParts(Platform::Rigidbody& body, Platform::SpriteRenderer& sprite, BonusBoxTween& tween);

    void OnInject(Platform::Injector& injector) override { injector.Call(this, &BonusBoxView::Construct); }
    /// Full health and its picture. Both must outlive the box.
    void Construct(const BonusBoxSettings& settings, RandomSource& random);

    const BonusBoxSettings* Settings() const { return settings; }
    Platform::Rigidbody& Rigidbody() const { return *rigidbody; }
    Platform::SpriteRenderer& Sprite() const { return *spriteRenderer; }
    bool IsShieldActive() const { return isShieldActive; }

    /// Moves the box (while it slides in).
    void Move(Platform::Vector3 position);
    /// Falls from now on: gravity, and a legal target.
    void AddPhysics();

    ::Veltmoor::HitableType HitableType() const override;
    /// `damage` is ignored: a hit costs one point; OneShot, or health below 0, breaks the box. Ignored
    /// until the box falls and while its shield is on.
    void Hit(HitType hitType, int damage) override;

    ::Veltmoor::RagdollState RagdollState() const override { return state; }
    const std::vector<Platform::Rigidbody*>& Rigidbodies() const override { return rigidbodies; }

    bool FirstHitFromFloor() const override { return isFirstHitFromFloor; }
    void PushByFloor() override;
    void PushByFloor(float directionX) override;
    void PushByWall(bool isLeftWall, bool pushUp) override;
    void ChangeFirstHit() override { isFirstHitFromFloor = true; }

    void Awake() override;

protected:
    void Flick() override;
    void Unflick() override;

private:
    void Kill();
    void Spin();
    Platform::Routine Shield(float seconds);

    const BonusBoxSettings* settings = nullptr;
    RandomSource* random = nullptr;
    Platform::Rigidbody* rigidbody = nullptr;
    Platform::SpriteRenderer* spriteRenderer = nullptr;
    BonusBoxTween* bonusBoxTween = nullptr;
    std::vector<Platform::Rigidbody*> rigidbodies;
    ::Veltmoor::RagdollState state = ::Veltmoor::RagdollState::Move;
    bool isFirstHitFromFloor = false;
    bool isShieldActive = false;
};

} // namespace Veltmoor
