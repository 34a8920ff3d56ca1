#pragma once
// Shows the kill burst of a zombie of a size where it died, scaled and textured for that size.
#include "game/presentation/ParticleEffects.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"

#include <tuple>

namespace Veltmoor
{

class EffectKillZombieEvent;
class KillZombieParticleEffectsSettings;

class KillZombieParticleEffects final : public ParticleEffects,
                                        public Platform::IInitializable,
                                        public Platform::IDisposable
{
public:
    using Dependencies =
        std::tuple<Platform::Scene&, ParticlesPool&, const KillZombieParticleEffectsSettings&>;

    /// All must outlive the service.
    KillZombieParticleEffects(Platform::Scene& scene, ParticlesPool& pool,
                              const KillZombieParticleEffectsSettings& settings)
        : ParticleEffects(scene, pool), settings(settings)
    {
    }

    void Initialize() override;
    void Dispose() override { subscription.Disconnect(); }
    /// Throws ConfigurationError for a size the settings do not list.
    void SpawnEffect(const EffectKillZombieEvent& event);

private:
    const KillZombieParticleEffectsSettings& settings;
    Platform::Connection subscription;
};

} // namespace Veltmoor
