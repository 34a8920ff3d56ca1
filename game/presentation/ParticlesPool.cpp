/*
 * Stores idle effects as handles in one list per type. SetToPool parks or destroys a returned
 * effect, Fill parks new copies through it, and GetFromPool removes an entry before handing it
 * out, so an effect in use is not listed.
 */
#include "game/presentation/ParticlesPool.h"

#include "game/foundation/ConfigurationError.h"
#include "game/presentation/ParticleEffect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <algorithm>

namespace Veltmoor
{

ParticlesPool::ParticleData& ParticlesPool::Of(ParticleEffectType type)
{
    // Out-of-range values fall to the nearest list instead of indexing outside the array: 7
    // becomes 4 and -1 becomes 0.
    const int index = std::clamp(static_cast<int>(type), 0, ParticleEffectTypeCount - 1);
    return pools[static_cast<std::size_t>(index)];
}

void ParticlesPool::Reserve()
{
    for (ParticleData& data : pools)
        data.reserve(static_cast<std::size_t>(std::max(0, maxSizeEachPool)));
}

void ParticlesPool::Fill(const std::string& templateName, int count)
{
    for (int i = 0; i < count; ++i)
    {
        Platform::GameObject& object = GetScene().Instantiate(templateName);
        ParticleEffect* effect = object.GetComponent<ParticleEffect>();
        if (!effect)
        {
            GetScene().Destroy(object);
            throw ConfigurationError("the effect template '" + templateName + "' has no ParticleEffect");
        }
        // The size limit applies here too: filling an empty list with 25 copies at a limit of 20
        // destroys the last five.
        SetToPool(*effect);
    }
}

ParticleEffect* ParticlesPool::GetFromPool(ParticleEffectType type)
{
    // Dead handles go first because the search below dereferences every handle it visits without a
    // check.
    for (ParticleData& data : pools)
        std::erase_if(data, [](const Platform::Handle<ParticleEffect>& h) { return !h; });
    ParticleData& data = Of(type);
    const auto it = std::find_if(data.begin(), data.end(),
                                 [](const Platform::Handle<ParticleEffect>& h)
                                 { return !h->GetGameObject().ActiveSelf(); });
    if (it == data.end()) return nullptr;
    ParticleEffect* effect = it->Get();
    data.erase(it);
    effect->GetGameObject().SetActive(true);
    return effect;
}

void ParticlesPool::SetToPool(ParticleEffect& effect)
{
    ParticleData& data = Of(effect.ParticleEffectType());
    if (static_cast<int>(data.size()) < maxSizeEachPool)
    {
        // A second entry for the same effect could later hand one object to two users.
        const bool present =
            std::any_of(data.begin(), data.end(),
                        [&effect](const Platform::Handle<ParticleEffect>& h) { return h.Get() == &effect; });
        if (!present) data.push_back(effect.HandleOf<ParticleEffect>());
        effect.GetGameObject().SetActive(false);
    }
    else
        effect.GetScene().Destroy(effect.GetGameObject());
}

int ParticlesPool::Count(ParticleEffectType type) const
{
    // Counts handles, including those of destroyed objects until the next GetFromPool drops them.
    const int index = std::clamp(static_cast<int>(type), 0, ParticleEffectTypeCount - 1);
    return static_cast<int>(pools[static_cast<std::size_t>(index)].size());
}

} // namespace Veltmoor
