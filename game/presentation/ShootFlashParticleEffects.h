#pragma once
// Shows the muzzle flash at a muzzle, riding along with it, in the turret's flash picture.
#include "game/presentation/ParticleEffects.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"

#include <tuple>

namespace Veltmoor
{

class EffectShootFlashEvent;
class ParticleEffectsSettings;

class ShootFlashParticleEffects final : public ParticleEffects,
                                        public Platform::IInitializable,
                                        public Platform::IDisposable
{
public:
    using Dependencies = std::tuple<Platform::Scene&, ParticlesPool&, const ParticleEffectsSettings&>;

    /// All must outlive the service.
    ShootFlashParticleEffects(Platform::Scene& scene, ParticlesPool& pool,
                              const ParticleEffectsSettings& settings)
        : ParticleEffects(scene, pool), settings(settings)
    {
    }

    void Initialize() override;
    void Dispose() override { subscription.Disconnect(); }
    /// An event without a muzzle shows nothing.
    void SpawnEffect(const EffectShootFlashEvent& event);

private:
    const ParticleEffectsSettings& settings;
    Platform::Connection subscription;
};

} // namespace Veltmoor
