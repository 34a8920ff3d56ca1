#pragma once
// The root of every pooled effect object: its particle systems play from the start each time the object
// is activated, and once they have played out (plus an offset) it asks to be put away through OnDisabled,
// every tick until someone does.
#include "game/presentation/ParticleEffectType.h"
#include "platform/core/Event.h"
#include "platform/render/TextureId.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Veltmoor
{

namespace Platform
{
class ParticleSystem;
}

class ParticleEffect final : public Platform::Component
{
public:
    // The effect services listen from each start to the end, again each time the pool hands it out.
    ParticleEffect() { onDisabled.Reserve(1); }

    /// Editor values, given by the template. `systems` lie in this object's tree; the first is the one
    /// whose texture and start colour the services set. The time to disable is the longest of the systems'
    /// duration plus their longest particle life, plus `particlesDestroyOffset` seconds.
    void Configure(ParticleEffectType type, std::vector<Platform::ParticleSystem*> systems,
                   float particlesDestroyOffset);

    ::Veltmoor::ParticleEffectType ParticleEffectType() const { return type; }
    /// The main system, or nullptr for an effect without any.
    Platform::ParticleSystem* ParticleSystem() const { return systems.empty() ? nullptr : systems.front(); }
    float TimeToDisable() const { return timeToDisable; }

    /// The main system's texture; NoTexture leaves it as it is.
    void SetMainTexture(Platform::TextureId texture);

    /// Advances the timer by `deltaTime` seconds; from timeToDisable on, raises OnDisabled.
    void Tick(float deltaTime);
    Platform::Event<ParticleEffect&>& OnDisabled() { return onDisabled; }

    void OnEnable() override;

private:
    ::Veltmoor::ParticleEffectType type = ParticleEffectType::HitZombie;
    std::vector<Platform::ParticleSystem*> systems;
    float particlesDestroyOffset = 0.0f;
    float timeToDisable = 0.0f;
    float timerToDisable = 0.0f;
    Platform::Event<ParticleEffect&> onDisabled;
};

} // namespace Veltmoor
