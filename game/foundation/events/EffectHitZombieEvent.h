#pragma once
// Asks for a hit effect at the hit object: the effect's template, and a texture for its particles
// (NoTexture keeps the template's own).
#include "platform/render/TextureId.h"

namespace Veltmoor
{

struct ParticleEffectAsset;
namespace Platform
{
class Transform;
} // namespace Platform

class EffectHitZombieEvent
{
public:
    EffectHitZombieEvent(Platform::Transform* parent, const ParticleEffectAsset* particleEffect,
                         Platform::TextureId hitTexture)
        : parent(parent), particleEffect(particleEffect), hitTexture(hitTexture)
    {
    }

    Platform::Transform* Parent() const { return parent; }
    const ParticleEffectAsset* ParticleEffect() const { return particleEffect; }
    Platform::TextureId HitTexture() const { return hitTexture; }

private:
    Platform::Transform* parent;
    const ParticleEffectAsset* particleEffect;
    Platform::TextureId hitTexture;
};

} // namespace Veltmoor
