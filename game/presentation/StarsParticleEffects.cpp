#include "game/presentation/StarsParticleEffects.h"

#include "game/foundation/EventsBus.h"
#include "game/foundation/events/EffectStarsEvent.h"
#include "game/presentation/ParticleEffect.h"
#include "game/presentation/ParticleEffectsSettings.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/UiParticles.h"

namespace Veltmoor
{

void StarsParticleEffects::Initialize()
{
    if (EventsBus* bus = EventsBus::Instance())
        subscription = bus->Subscribe<&StarsParticleEffects::SpawnEffect>(this);
}

void StarsParticleEffects::SpawnEffect(const EffectStarsEvent& event)
{
    // On a canvas the stars are the view's own UI particles, drawn in the canvas' space: they only take the
    // colour. A world effect under a canvas would be drawn in the wrong space.
    if (Platform::UiParticles* ui = event.UIParticleSystem())
    {
        ui->startColorB = event.Color();
        return;
    }
    if (!event.Parent()) return;
    ParticleEffect& effect = GetEffect(settings.ParticleEffectsAsset());
    if (Platform::ParticleSystem* system = effect.ParticleSystem())
    {
        system->startColorA = event.Color();
        system->startColorB = event.Color();
        system->startColors.clear();
    }
    Platform::Transform& transform = effect.GetTransform();
    transform.SetParent(event.Parent(), false);
    transform.SetLocalPosition({});
    StartEffect(effect);
}

} // namespace Veltmoor
