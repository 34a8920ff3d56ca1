/*
 * Freezes ragdolls by taking away their gravity and holding their speed at zero, and gives both
 * back when the blizzard ends. The service's events drive Started and Ended, which switch the
 * trigger zone; OnTriggerEnter passes the ragdolls it meets to Freeze, directly or through a
 * delayed routine. Freeze records the old speeds in freezableObjects, Update keeps the recorded
 * bodies still, and Unfreeze restores them and empties the list. Construct must run before the
 * rest, since it sets the service and camera pointers.
 */
#include "game/bonuses/BlizzardView.h"

#include "game/bonuses/Blizzard.h"
#include "game/bonuses/BlizzardSettings.h"
#include "game/enemies/IFreezable.h"
#include "game/enemies/IRagdoll.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/GameCameraData.h"
#include "game/foundation/events/PlaySoundEvent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor
{

namespace
{
// Both on the root of the touching body, or no freezing at all.
const IFreezable* FreezableOf(Platform::GameObject& root)
{
    // An enemy in a state other than Ragdoll gives null, so it passes through the zone unaffected.
    const auto* freezable = root.GetComponent<IFreezable>();
    const auto* ragdoll = root.GetComponent<IRagdoll>();
    if (!freezable || !ragdoll || ragdoll->RagdollState() != RagdollState::Ragdoll) return nullptr;
    return freezable;
}
} // namespace

void BlizzardView::Construct(Blizzard& service, const GameCameraData& camera)
{
    blizzard = &service;
    gameCameraData = &camera;
    freezableObjects.reserve(64);
    started = blizzard->OnBlizzardStarted.Connect<&BlizzardView::Started>(this);
    ended = blizzard->OnBlizzardEnded.Connect<&BlizzardView::Ended>(this);
    const float w = camera.HalfScreenWidth(), v = camera.HalfScreenHeight();
    // percentFromFloor is a share of the full height 2v. With v = 5 and 10 percent, floor is 1,
    // the box is 9 high and its centre lies 4.5 below this object at y = 5, so the zone covers y =
    // -4 to 5.
    const float floor = 2.0f * v / 100.0f * blizzard->Settings().percentFromFloor;
    boxCollider->SetSize({2.0f * w, 2.0f * v - floor});
    boxCollider->SetCenter({0.0f, floor * 0.5f - v});
    GetTransform().SetPosition({0.0f, v, 0.0f});
    boxCollider->SetEnabled(false);
}

bool BlizzardView::ZoneEnabled() const
{
    return boxCollider->Enabled();
}

void BlizzardView::Started()
{
    const BlizzardSettings& settings = blizzard->Settings();
    if (EventsBus* bus = EventsBus::Instance()) bus->Notify(PlaySoundEvent(settings.startBlizzardClip));
    // The snow is created once and reused by later blizzards. Without the template there is no
    // snow, but the zone still works.
    if (!snowParticles && GetScene().HasTemplate(settings.snowParticles))
    {
        Platform::GameObject& snow = GetScene().Instantiate(settings.snowParticles);
        snowParticles = snow.GetComponentInChildren<Platform::ParticleSystem>(true);
        if (Platform::ParticleSystem* particles = snowParticles.Get())
        {
            particles->radius = gameCameraData->HalfScreenWidth();
            snow.GetTransform().SetPosition({0.0f, gameCameraData->HalfScreenHeight(), 0.0f});
        }
    }
    if (Platform::ParticleSystem* particles = snowParticles.Get())
    {
        particles->GetGameObject().SetActive(true);
        particles->Play();
    }
    boxCollider->SetEnabled(true);
}

void BlizzardView::OnTriggerEnter(Platform::Collider& other)
{
    Platform::GameObject& root = other.GetGameObject().Root();
    const IFreezable* freezable = FreezableOf(root);
    if (!freezable) return;
    if (waiting)
    {
        delayToFreeze = StartRoutine(FreezeLater(root.GetHandle()));
        hasDelayToFreeze = true;
    }
    else
        Freeze(*freezable);
    // The first entrant starts the switch. With entrants at 0, 0.4 and 0.6 seconds, the first two
    // freeze at once and the third at about 0.8.
    if (!waiting && !delayToWaitStarted)
    {
        delayToWaitStarted = true;
        StartRoutine(SwitchToWaiting());
    }
}

Platform::Routine BlizzardView::FreezeLater(Platform::Handle<Platform::GameObject> root)
{
    co_await Platform::WaitSeconds{DelayToFreeze};
    // After the wait the object may be gone or no longer a ragdoll, so both are checked again.
    if (Platform::GameObject* object = root.Get())
        if (const IFreezable* freezable = FreezableOf(*object)) Freeze(*freezable);
}

Platform::Routine BlizzardView::SwitchToWaiting()
{
    co_await Platform::WaitSeconds{DelayToWait};
    waiting = true;
}

void BlizzardView::Freeze(const IFreezable& freezable)
{
    const auto& bodies = freezable.Rigidbodies();
    for (std::size_t i = bodies.size(); i-- > 0;)
    {
        Platform::Rigidbody* body = bodies[i];
        if (!body) continue;
        body->SetUseGravity(false);
        const Platform::Vector2 v = body->Velocity();
        freezableObjects.push_back(
            {Platform::Handle<Platform::Rigidbody>(*body), {v.x, v.y, 0}, body->AngularVelocity()});
    }
}

void BlizzardView::Update()
{
    // Runs backward so that erasing a destroyed body skips no entry. Speeds are cleared each frame
    // because contacts can still push a body that has no gravity.
    for (std::size_t i = freezableObjects.size(); i-- > 0;)
    {
        Platform::Rigidbody* body = freezableObjects[i].rigidbody.Get();
        if (!body)
        {
            freezableObjects.erase(freezableObjects.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0.0f);
    }
    // Releases bodies that a delayed FreezeLater froze after the blizzard had ended.
    if (!boxCollider->Enabled() && !freezableObjects.empty()) Unfreeze();
}

void BlizzardView::Ended()
{
    if (EventsBus* bus = EventsBus::Instance())
        bus->Notify(PlaySoundEvent(blizzard->Settings().endBlizzardClip));
    if (Platform::ParticleSystem* particles = snowParticles.Get())
    {
        particles->Stop();
        particles->GetGameObject().SetActive(false);
    }
    boxCollider->SetEnabled(false);
    // delayToWaitStarted stays set, so SwitchToWaiting is not started again.
    waiting = false;
    Unfreeze();
    if (hasDelayToFreeze)
    {
        StopRoutine(delayToFreeze);
        hasDelayToFreeze = false;
    }
}

void BlizzardView::Unfreeze()
{
    // Going backward, a body recorded twice gets its oldest entry last. Say it came in at (3, -2)
    // and, already stopped, was recorded again at (0, 0): the nudge is applied first, then (3, -2)
    // replaces it.
    for (std::size_t i = freezableObjects.size(); i-- > 0;)
    {
        const FreezableObject& frozen = freezableObjects[i];
        Platform::Rigidbody* body = frozen.rigidbody.Get();
        if (!body) continue;
        body->SetUseGravity(true);
        // A body frozen at rest would hang where it stopped; a nudge gets it falling again.
        const bool atRest = frozen.velocity.x == 0 && frozen.velocity.y == 0 && frozen.velocity.z == 0;
        body->SetVelocity(atRest ? Platform::Vector2{1, 1}
                                 : Platform::Vector2{frozen.velocity.x, frozen.velocity.y});
        body->SetAngularVelocity(frozen.angularVelocity);
    }
    freezableObjects.clear();
}

void BlizzardView::OnDestroy()
{
    started.Disconnect();
    ended.Disconnect();
}

} // namespace Veltmoor
