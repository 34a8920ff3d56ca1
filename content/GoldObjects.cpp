/*
 * Builds the scene's coin and label pools and finds them again by type, inactive objects included,
 * giving a null pointer when one is absent.
 */
#include "content/GoldObjects.h"

#include "content/templates/Denomination.h"
#include "content/templates/Gold.h"
#include "game/economy/DenominationPool.h"
#include "game/economy/GoldPool.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor
{

void GoldObjects::Build(Platform::Scene& scene)
{
    // The class is written with its full namespace because inside GoldObjects the plain name means
    // the static method GoldPool. DenominationPool needs the same.
    auto& coins = scene.CreateObject("Gold Pool").AddComponent<::Veltmoor::GoldPool>();
    coins.SetMaxPoolSize(MaxPooledCoins);
    coins.Initialize(PooledCoins, Templates::Gold::Name);
    auto& labels = scene.CreateObject("Denomination Pool").AddComponent<::Veltmoor::DenominationPool>();
    labels.SetMaxPoolSize(MaxPooledLabels);
    labels.Initialize(PooledLabels, Templates::Denomination::Name);
}

::Veltmoor::GoldPool* GoldObjects::GoldPool(const Platform::Scene& scene)
{
    return scene.FindObjectOfType<::Veltmoor::GoldPool>(true);
}

::Veltmoor::DenominationPool* GoldObjects::DenominationPool(const Platform::Scene& scene)
{
    return scene.FindObjectOfType<::Veltmoor::DenominationPool>(true);
}

} // namespace Veltmoor
