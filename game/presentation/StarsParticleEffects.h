#pragma once
// Shows stars where a view asks (an upgrade bought, a cannon won) in the colour it asks for: a view with UI
// particles of its own gets them tinted, any other parent gets the pooled stars effect.
#include "game/presentation/ParticleEffects.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"

#include <tuple>

namespace Veltmoor
{

class EffectStarsEvent;
class ParticleEffectsSettings;

class StarsParticleEffects final : public ParticleEffects,
                                   public Platform::IInitializable,
                                   public Platform::IDisposable
{
public:
    using Dependencies = std::tuple<Platform::Scene&, ParticlesPool&, const ParticleEffectsSettings&>;

    /// All must outlive the service.
    StarsParticleEffects(Platform::Scene& scene, ParticlesPool& pool, const ParticleEffectsSettings& settings)
        : ParticleEffects(scene, pool), settings(settings)
    {
    }

    void Initialize() override;
    void Dispose() override { subscription.Disconnect(); }
    /// An event with neither UI particles nor a parent shows nothing.
    void SpawnEffect(const EffectStarsEvent& event);

private:
    const ParticleEffectsSettings& settings;
    Platform::Connection subscription;
};

} // namespace Veltmoor
