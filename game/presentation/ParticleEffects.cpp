#include "game/presentation/ParticleEffects.h"

#include "game/foundation/ConfigurationError.h"
#include "game/presentation/ParticleEffect.h"
#include "game/presentation/ParticlesPool.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace Veltmoor
{

namespace
{
// Effects at once on screen in a busy wave: kept from the start, so play allocates nothing.
constexpr std::size_t reservedEffects = 64;
} // namespace

ParticleEffects::ParticleEffects(Platform::Scene& scene, ParticlesPool& pool) : scene(scene), pool(pool)
{
    running.reserve(reservedEffects);
}

ParticleEffect& ParticleEffects::GetEffect(const ParticleEffectAsset& asset)
{
    if (ParticleEffect* pooled = pool.GetFromPool(asset.type))
    {
        // The pool activates what it hands out; the start below plays it again from the beginning.
        pooled->GetGameObject().SetActive(false);
        return *pooled;
    }
    Platform::GameObject& object = scene.Instantiate(asset.templateName);
    object.SetActive(false);
    ParticleEffect* effect = object.GetComponent<ParticleEffect>();
    if (!effect)
    {
        scene.Destroy(object);
        throw ConfigurationError("the effect template '" + asset.templateName + "' has no ParticleEffect");
    }
    return *effect;
}

void ParticleEffects::StartEffect(ParticleEffect& effect)
{
    running.push_back(
        {effect.HandleOf<ParticleEffect>(), effect.OnDisabled().Connect<&ParticleEffects::Disable>(this)});
    effect.GetGameObject().SetActive(true);
}

void ParticleEffects::Tick()
{
    const float dt = scene.GetTime().DeltaTime();
    for (std::size_t i = running.size(); i-- > 0;)
    {
        if (i >= running.size()) continue; // a disable step earlier in this walk shortened the list
        ParticleEffect* effect = running[i].effect.Get();
        if (!effect)
        {
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        effect->Tick(dt);
    }
}

void ParticleEffects::Disable(ParticleEffect& effect)
{
    effect.GetGameObject().SetActive(false);
    const auto it = std::find_if(running.begin(), running.end(),
                                 [&effect](const Running& r) { return r.effect.Get() == &effect; });
    if (it != running.end()) running.erase(it);
    pool.SetToPool(effect);
}

} // namespace Veltmoor
