#pragma once
// Asks for a hit effect at the hit object; the texture may be null.

namespace Veltmoor
{

class ParticleEffect;
namespace Platform
{
class Transform;
class Texture;
} // namespace Platform

class EffectHitZombieEvent
{
public:
    EffectHitZombieEvent(Platform::Transform* parent, const ::Veltmoor::ParticleEffect* particleEffect,
                         const Platform::Texture* hitTexture)
        : parent(parent), particleEffect(particleEffect), hitTexture(hitTexture)
    {
    }

    Platform::Transform* Parent() const { return parent; }
    const ::Veltmoor::ParticleEffect* ParticleEffect() const { return particleEffect; }
    const Platform::Texture* HitTexture() const { return hitTexture; }

private:
    Platform::Transform* parent;
    const ::Veltmoor::ParticleEffect* particleEffect;
    const Platform::Texture* hitTexture;
};

} // namespace Veltmoor
