/*
 * Listens on the events bus while initialized. For an event with a parent it takes an effect,
 * gives it the event's texture, hangs it under that parent and starts it.
 */
#include "game/presentation/ShootFlashParticleEffects.h"

#include "game/foundation/EventsBus.h"
#include "game/foundation/events/EffectShootFlashEvent.h"
#include "game/presentation/ParticleEffect.h"
#include "game/presentation/ParticleEffectsSettings.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Veltmoor
{

void ShootFlashParticleEffects::Initialize()
{
    if (EventsBus* bus = EventsBus::Instance())
        subscription = bus->Subscribe<&ShootFlashParticleEffects::SpawnEffect>(this);
}

void ShootFlashParticleEffects::SpawnEffect(const EffectShootFlashEvent& event)
{
    if (!event.Parent()) return;
    ParticleEffect& effect = GetEffect(settings.ParticleEffectsAsset());
    effect.SetMainTexture(event.FlashTexture());
    Platform::Transform& transform = effect.GetTransform();
    transform.SetParent(event.Parent(), false);
    // Zero position and angles put the effect exactly on the parent, whatever pose it had under an
    // earlier one.
    transform.SetLocalPosition({});
    transform.SetLocalEulerAngles({});
    StartEffect(effect);
}

} // namespace Veltmoor
