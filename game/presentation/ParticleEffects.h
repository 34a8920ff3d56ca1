#pragma once
// What the four effect services share: an effect is taken from the pool (or built from its template),
// placed by the service, played, ticked every frame and put back into the pool once played out.
#include "game/presentation/ParticleEffectAsset.h"
#include "platform/core/Connection.h"
#include "platform/di/ITickable.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace Veltmoor
{

namespace Platform
{
class Scene;
}

class ParticleEffect;
class ParticlesPool;

class ParticleEffects : public Platform::ITickable
{
public:
    /// Both must outlive the service.
    ParticleEffects(Platform::Scene& scene, ParticlesPool& pool);
    ParticleEffects(const ParticleEffects&) = delete;
    ParticleEffects& operator=(const ParticleEffects&) = delete;

    void Tick() override;
    std::size_t RunningCount() const { return running.size(); }

protected:
    /// A parked effect of `asset`'s type, or a new copy of its template (inactive, not yet started).
    /// Throws std::out_of_range for an unknown template and ConfigurationError for a template whose root
    /// has no ParticleEffect.
    ParticleEffect& GetEffect(const ParticleEffectAsset& asset);
    /// Plays `effect` (activating its object) and keeps it ticking until it has played out.
    void StartEffect(ParticleEffect& effect);

    Platform::Scene& scene;

private:
    struct Running
    {
        Platform::Handle<ParticleEffect> effect;
        Platform::Connection disabled;
    };

    void Disable(ParticleEffect& effect);

    ParticlesPool& pool;
    std::vector<Running> running;
};

} // namespace Veltmoor
