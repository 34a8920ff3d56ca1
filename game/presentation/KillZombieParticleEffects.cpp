/*
 * Answers kill events from the bus with a burst whose texture and scale come from the settings
 * entry for the zombie's size. The object from GetEffect is inactive, so it is fully dressed
 * before StartEffect activates it.
 */
#include "game/presentation/KillZombieParticleEffects.h"

#include "game/foundation/EventsBus.h"
#include "game/foundation/events/EffectKillZombieEvent.h"
#include "game/presentation/KillZombieParticleEffectsSettings.h"
#include "game/presentation/ParticleEffect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Veltmoor
{

void KillZombieParticleEffects::Initialize()
{
    if (EventsBus* bus = EventsBus::Instance())
        subscription = bus->Subscribe<&KillZombieParticleEffects::SpawnEffect>(this);
}

void KillZombieParticleEffects::SpawnEffect(const EffectKillZombieEvent& event)
{
    // Looked up before an effect is taken: a size without an entry throws here, while no object
    // has yet left the pool.
    const KillZombieParticleEffectsSettings::EffectTypeData& data = settings.Of(event.ZombieSizeType());
    ParticleEffect& effect = GetEffect(settings.ParticleEffectsAsset());
    effect.SetMainTexture(data.texture);
    Platform::Transform& transform = effect.GetTransform();
    transform.SetParent(nullptr);
    transform.SetPosition({event.SpawnPoint().x, event.SpawnPoint().y, 0.0f});
    // A pooled object keeps its transform between uses, so rotation is set as well.
    transform.SetEulerAngles({});
    // z stays 1: the world is flat, and a zero depth would flatten the lossy scale the particles read.
    transform.SetLocalScale({data.effectSize, data.effectSize, 1.0f});
    StartEffect(effect);
}

} // namespace Veltmoor
