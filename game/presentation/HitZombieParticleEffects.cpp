/*
 * Listens on the event bus and turns a hit event into a particle effect: GetEffect supplies an
 * inactive object, which is textured, detached, placed and turned here before StartEffect plays it
 * and keeps it ticking.
 */
#include "game/presentation/HitZombieParticleEffects.h"

#include "game/foundation/EventsBus.h"
#include "game/foundation/RandomSource.h"
#include "game/foundation/events/EffectHitZombieEvent.h"
#include "game/presentation/ParticleEffect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Veltmoor
{

void HitZombieParticleEffects::Initialize()
{
    if (EventsBus* bus = EventsBus::Instance())
        subscription = bus->Subscribe<&HitZombieParticleEffects::SpawnEffect>(this);
}

void HitZombieParticleEffects::SpawnEffect(const EffectHitZombieEvent& event)
{
    if (!event.ParticleEffect() || !event.Parent()) return;
    ParticleEffect& effect = GetEffect(*event.ParticleEffect());
    effect.SetMainTexture(event.HitTexture());
    Platform::Transform& transform = effect.GetTransform();
    transform.SetParent(nullptr);
    transform.SetPosition(event.Parent()->Position());
    transform.SetEulerAngles({0.0f, 0.0f, random.Range(-360.0f, 360.0f)});
    // Comes last because activating the object restarts its particle systems, which should begin
    // with the texture and transform set above.
    StartEffect(effect);
}

} // namespace Veltmoor
