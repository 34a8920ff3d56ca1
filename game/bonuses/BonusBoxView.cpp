/*
 * Runs a bonus box from sliding in to breaking. SetParts must come before Construct and Awake,
 * which prepare the picture only if the sprite is already known. Hits are refused until AddPhysics
 * sets the Ragdoll state; from then on an accepted hit lowers currentHealth, raises the shield and
 * either breaks the box through Kill or starts the Shield routine that lowers the shield again.
 * The push methods replace the body's velocity and add a spin.
 */
#include "game/bonuses/BonusBoxView.h"

#include "game/bonuses/BonusBoxSettings.h"
#include "game/bonuses/BonusBoxTween.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/RandomSource.h"
#include "game/foundation/events/EffectKillZombieEvent.h"
#include "game/foundation/events/ZombieSoundEvent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"

namespace Veltmoor
{

namespace
{
float Draw(RandomSource* random, const MinMax& range)
{
    // Without a random source the range's minimum is used, so a bounce still gets a value.
    return random ? random->Range(range.Min(), range.Max()) : range.Min();
}
} // namespace

void BonusBoxView::SetParts(Platform::Rigidbody& body, Platform::SpriteRenderer& sprite, BonusBoxTween& tween)
{
    rigidbody = &body;
    rigidbodies.assign(1, &body);
    spriteRenderer = &sprite;
    bonusBoxTween = &tween;
}

void BonusBoxView::Construct(const BonusBoxSettings& boxSettings, RandomSource& randomSource)
{
    settings = &boxSettings;
    random = &randomSource;
    currentHealth = maxHealth = settings->maxHealth;
    if (spriteRenderer) spriteRenderer->material.mainTexture = settings->GetBoxViewState(currentHealth);
}

void BonusBoxView::Awake()
{
    BaseEnemy::Awake();
    mainTransform = &GetTransform();
    if (spriteRenderer) spriteRenderer->PrepareEmission(); // hit flashes come in the middle of play
}

::Veltmoor::HitableType BonusBoxView::HitableType() const
{
    return settings ? settings->hitableType : ::Veltmoor::HitableType::BonusBox;
}

void BonusBoxView::Move(Platform::Vector3 position)
{
    GetTransform().SetPosition(position);
}

void BonusBoxView::AddPhysics()
{
    // Hit looks at this state and BonusBoxPhysActivator at the gravity flag, so the two must
    // change together.
    state = ::Veltmoor::RagdollState::Ragdoll;
    if (rigidbody) rigidbody->SetUseGravity(true);
    isAvailable = true;
}

void BonusBoxView::Hit(HitType hitType, int)
{
    if (destroyed || !settings || state != ::Veltmoor::RagdollState::Ragdoll || isShieldActive) return;
    // On a breaking hit the Shield routine is not started, so the shield stays up and later hits
    // are ignored.
    isShieldActive = true;
    --currentHealth;
    if (spriteRenderer) spriteRenderer->material.mainTexture = settings->GetBoxViewState(currentHealth);
    // With a maxHealth of 2 the hits leave 1, 0 and -1, so the third one breaks the box. At 0 it
    // still lives but no longer flashes.
    if (hitType == HitType::OneShot || currentHealth < 0)
    {
        Kill();
        return;
    }
    if (currentHealth <= settings->minHealthForShaking && bonusBoxTween) bonusBoxTween->StartShake();
    if (currentHealth > 0 && isFlickAvailable)
        ChangeColor(settings->effectTime, settings->delayBetweenEffects);
    StartRoutine(Shield(settings->shieldTime));
    // The growth adds up: each hit that does not break the box adds the same step to its scale.
    GetTransform().SetLocalScale(GetTransform().LocalScale() + settings->incrementChangeSize);
}

Platform::Routine BonusBoxView::Shield(float seconds)
{
    // Two of these waits cannot overlap, because Hit refuses hits, and so starts no new routine,
    // until the flag is cleared.
    co_await Platform::WaitSeconds{seconds};
    isShieldActive = false;
}

void BonusBoxView::Kill()
{
    // Settings are not checked here because Hit, the only caller, has done so. Without a bus the
    // effect and sound are skipped, but the box is still destroyed.
    if (EventsBus* bus = EventsBus::Instance())
    {
        const Platform::Vector3 p = GetTransform().Position();
        bus->Notify(EffectKillZombieEvent(ZombieSizeType::Size4, {p.x, p.y}));
        const auto& clips = settings->deadClips;
        if (!clips.empty())
        {
            // The result indexes clips directly, so this relies on the integer Range leaving out
            // its upper bound: with 3 clips it must give 0 to 2.
            const int i = random ? random->Range(0, static_cast<int>(clips.size())) : 0;
            bus->Notify(ZombieSoundEvent(clips[static_cast<std::size_t>(i)]));
        }
    }
    TryDestroy();
}

void BonusBoxView::Spin()
{
    if (rigidbody && settings) rigidbody->AddTorque(settings->rotationForce);
}

void BonusBoxView::PushByFloor()
{
    if (!rigidbody || !settings) return;
    const float r = Draw(random, settings->leftRightBounceByFloor);
    const float v = Draw(random, settings->upBounceByFloor);
    rigidbody->SetVelocity({rigidbody->Velocity().x * r > 0 ? 1.0f : -1.0f, v});
    Spin();
}

void BonusBoxView::PushByFloor(float directionX)
{
    if (!rigidbody || !settings) return;
    // The horizontal speed is the caller's value as given; only the vertical one is drawn.
    rigidbody->SetVelocity({directionX, Draw(random, settings->upBounceByFloor)});
    Spin();
}

void BonusBoxView::PushByWall(bool isLeftWall, bool pushUp)
{
    if (!rigidbody || !settings) return;
    // The sign turns a positive draw away from the wall: 2 gives x = 2 off the left wall and x =
    // -2 off the right one.
    const float s = isLeftWall ? 1.0f : -1.0f;
    const float t = pushUp ? -1.0f : 1.0f;
    rigidbody->SetVelocity(
        {s * Draw(random, settings->leftRightBounceByWall), t * Draw(random, settings->upDownBounceByWall)});
    Spin();
}

void BonusBoxView::Flick()
{
    if (!spriteRenderer || !settings) return;
    spriteRenderer->material.emission = settings->effectColor;
    spriteRenderer->material.emissionEnabled = true;
}

void BonusBoxView::Unflick()
{
    // Black adds no light, so the glow ends although emission stays enabled.
    if (spriteRenderer) spriteRenderer->material.emission = Platform::Color::Black();
}

} // namespace Veltmoor
