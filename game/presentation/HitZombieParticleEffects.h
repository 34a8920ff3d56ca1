#pragma once
// Shows the hit effect a shell asks for where the shell is, turned at random about the view axis, with
// the shell's hit texture when it gives one.
#include "game/presentation/ParticleEffects.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"

#include <tuple>

namespace Veltmoor
{

class EffectHitZombieEvent;
class RandomSource;

class HitZombieParticleEffects final : public ParticleEffects,
                                       public Platform::IInitializable,
                                       public Platform::IDisposable
{
public:
    using Dependencies = std::tuple<Platform::Scene&, ParticlesPool&, RandomSource&>;

    /// All must outlive the service.
    HitZombieParticleEffects(Platform::Scene& scene, ParticlesPool& pool, RandomSource& random)
        : ParticleEffects(scene, pool), random(random)
    {
    }

    void Initialize() override;
    void Dispose() override { subscription.Disconnect(); }
    /// An event without an effect or a parent shows nothing.
    void SpawnEffect(const EffectHitZombieEvent& event);

private:
    RandomSource& random;
    Platform::Connection subscription;
};

} // namespace Veltmoor
