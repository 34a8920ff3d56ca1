#pragma once
// Keeps put-away effect objects by their type, inactive, for the effect services to reuse; past
// maxSizeEachPool per type a returned effect is destroyed instead.
#include "game/presentation/ParticleEffectType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <array>
#include <string>
#include <vector>

namespace Veltmoor
{

class ParticleEffect;

class ParticlesPool final : public Platform::Component
{
public:
    ParticlesPool() { Reserve(); }
    /// Editor value.
    void SetMaxSizeEachPool(int size)
    {
        maxSizeEachPool = size;
        Reserve();
    }
    int MaxSizeEachPool() const { return maxSizeEachPool; }

    /// Builds `count` copies of the effect template `templateName` and parks them, so the first effects
    /// of a level come from the pool. Throws std::out_of_range for an unknown template and
    /// ConfigurationError for one whose root has no ParticleEffect.
    void Fill(const std::string& templateName, int count);
    /// The first parked effect of `type` (entries whose objects are gone are dropped first), activated
    /// and taken out of the pool; nullptr when none is parked.
    ParticleEffect* GetFromPool(ParticleEffectType type);
    /// Parks `effect` (once) and deactivates it, or destroys its object when its type's list is full.
    void SetToPool(ParticleEffect& effect);
    int Count(ParticleEffectType type) const;

private:
    using ParticleData = std::vector<Platform::Handle<ParticleEffect>>;
    ParticleData& Of(ParticleEffectType type);
    /// Sizes every list for a full pool up front, so parking an effect in play never grows one.
    void Reserve();

    int maxSizeEachPool = 20;
    std::array<ParticleData, ParticleEffectTypeCount> pools;
};

} // namespace Veltmoor
