/*
 * Fits the ground to the bottom of the screen and answers a tagged body's landing with a push, a
 * dust puff, a camera shake and a sound. hitObjects remembers who has landed, and Update forgets
 * them after repeatedHitTime, so one landing is not answered at each new contact. The puffs are
 * made once in Start and reused in turn.
 */
#include "game/enemies/Ground.h"

#include "game/enemies/ArenaSettings.h"
#include "game/enemies/IPushable.h"
#include "game/enemies/Zombie.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/GameCameraData.h"
#include "game/foundation/RandomSource.h"
#include "game/foundation/events/GameCameraShakeEvent.h"
#include "game/foundation/events/PlaySoundEvent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Injector.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

namespace Veltmoor
{

Ground::Ground(Platform::BoxCollider& box, std::string dustParticles)
    : box(&box), resizeTarget(&box.GetTransform()), dustParticles(std::move(dustParticles))
{
}

void Ground::OnInject(Platform::Injector& injector)
{
    injector.Call(this, &Ground::Construct);
}

void Ground::Construct(const GameCameraData& camera, const ArenaSettings& settings,
                       RandomSource& randomSource)
{
    const float w = camera.HalfScreenWidth(), h = camera.HalfScreenHeight();
    // The centre lies on the screen's bottom edge, so half the height shows: for a unit-sized box,
    // h = 5 and a share of 0.2 give a height of 2, from -6 to -4.
    resizeTarget->SetLocalScale(
        {2.0f * w, 2.0f * h * settings.ScreenPercentForGround(), GetTransform().LocalScale().z});
    resizeTarget->SetPosition({0.0f, -h, 0.0f});
    repeatedHitTime = settings.RepeatedHitTime();
    // Only the address is kept, so the clip list must outlive the ground.
    hitClips = &settings.HitClips();
    random = &randomSource;
    hitObjects.reserve(64);
}

void Ground::Start()
{
    if (dustParticles.empty() || !GetScene().HasTemplate(dustParticles)) return;
    dust.reserve(DustRingSize);
    for (std::size_t i = 0; i < DustRingSize; ++i)
    {
        Platform::GameObject& puff = GetScene().Instantiate(dustParticles, &GetGameObject());
        // A copy without a particle system is left out, so the ring may hold fewer than
        // DustRingSize puffs.
        if (auto* particles = puff.GetComponent<Platform::ParticleSystem>()) dust.emplace_back(particles);
    }
}

void Ground::PlayDust(Platform::Vector2 point)
{
    if (dust.empty()) return;
    // Wraps the index: with 4 puffs, 4 becomes 0. The check for an empty ring must come first, or
    // this would divide by zero.
    nextDust = nextDust % dust.size();
    Platform::ParticleSystem* puff = dust[nextDust++].Get();
    if (!puff) return;
    puff->GetTransform().SetPositionAndAngle(Platform::Vector3{point, 0.0f}, 0.0f);
    // A puff still in the air is cut short so the new one is whole.
    puff->Stop(true);
    puff->Play();
}

void Ground::OnCollisionEnter(const Platform::Collision& collision)
{
    Platform::GameObject& other = collision.GetGameObject();
    if (!other.CompareTag("Dead Zone")) return;
    Platform::GameObject& root = other.Root();
    IPushable* pushable = root.GetComponent<IPushable>();
    if (!pushable) return;
    // Roots are compared, so several colliders of one body count as one landing. A contact during
    // the wait does not restart the timer.
    for (const HitObjectData& hit : hitObjects)
        if (hit.hitObject.Get() == &root) return;
    hitObjects.push_back({root.GetHandle(), 0.0f});
    pushable->ChangeFirstHit();
    pushable->PushByFloor();

    PlayDust(collision.GetContact(0).point);
    EventsBus* bus = EventsBus::Instance();
    // Without a bus the push and the dust have still happened; only the shake and the sound are
    // left out.
    if (!bus) return;
    // Anything else that bounces here is a bonus box, which shakes like the smallest zombie.
    const Zombie* zombie = root.GetComponent<Zombie>();
    bus->Notify(GameCameraShakeEvent(zombie ? zombie->SizeType() : ZombieSizeType::Size1));
    if (hitClips && !hitClips->empty() && random)
    {
        // The upper bound has to be exclusive, as the result is used directly as an index.
        const int i = random->Range(0, static_cast<int>(hitClips->size()));
        bus->Notify(PlaySoundEvent((*hitClips)[static_cast<std::size_t>(i)]));
    }
}

void Ground::Update()
{
    const float dt = GetTime().DeltaTime();
    // Runs backwards, so erasing an entry shifts only those already visited.
    for (std::size_t i = hitObjects.size(); i-- > 0;)
    {
        HitObjectData& hit = hitObjects[i];
        if (hit.hitObject.IsGone())
        {
            hitObjects.erase(hitObjects.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        hit.repeatHitTimer += dt;
        // With a repeat time of 0.5 and frames of 0.2 seconds, the entry goes in the third frame,
        // at 0.6.
        if (hit.repeatHitTimer >= repeatedHitTime)
            hitObjects.erase(hitObjects.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

} // namespace Veltmoor
