/*
 * Times an effect's life: Configure works out how long it lasts, OnEnable restarts the timer and
 * the systems, and Tick counts up until it signals the end.
 */
#include "game/presentation/ParticleEffect.h"

#include "platform/render/ParticleSystem.h"

#include <algorithm>

namespace Veltmoor
{

void ParticleEffect::Configure(::Veltmoor::ParticleEffectType type,
                               std::vector<Platform::ParticleSystem*> systems, float particlesDestroyOffset)
{
    this->type = type;
    this->systems = std::move(systems);
    this->particlesDestroyOffset = particlesDestroyOffset;
    float longest = 0.0f;
    // Systems of 1.0 + 0.5 and 0.8 + 1.2 seconds give 2.0; an offset of 0.25 makes 2.25. Null
    // entries are not allowed.
    for (const Platform::ParticleSystem* system : this->systems)
        longest = std::max(longest, system->duration + system->startLifetime.max);
    timeToDisable = longest + particlesDestroyOffset;
}

void ParticleEffect::SetMainTexture(Platform::TextureId texture)
{
    if (texture != Platform::NoTexture && !systems.empty()) systems.front()->material.mainTexture = texture;
}

void ParticleEffect::Tick(float deltaTime)
{
    timerToDisable += deltaTime;
    // Stays the last statement, since a listener may hand the effect to a full pool, which
    // destroys its object.
    if (timerToDisable >= timeToDisable) onDisabled.Invoke(*this);
}

void ParticleEffect::OnEnable()
{
    timerToDisable = 0.0f;
    for (Platform::ParticleSystem* system : systems)
    {
        system->Stop(true);
        system->Play();
    }
}

} // namespace Veltmoor
