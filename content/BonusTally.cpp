/*
 * Adds up bonus counts over scene loads. Total sums the holders of the current container and the
 * kept sum in ended, and Unloading stores that total when the scene goes.
 */
#include "content/BonusTally.h"

#include "game/bonuses/BonusBoxHolder.h"
#include "game/bonuses/BonusesHolder.h"
#include "game/foundation/SceneContext.h"
#include "platform/di/Container.h"
#include "platform/scene/Scene.h"

namespace Veltmoor
{

BonusTally::BonusTally(Platform::Scene& scene, const SceneContext& context) : context(context)
{
    unloading = scene.OnUnloading().Connect<&BonusTally::Unloading>(this);
}

BonusTally::Counts BonusTally::Current() const
{
    Counts counts;
    Platform::Container* services = context.Container();
    // With no container there are no holders to ask, so this load counts as zero.
    if (!services) return counts;
    const auto& boxes = services->Resolve<BonusBoxHolder>();
    const auto& pickups = services->Resolve<BonusesHolder>();
    counts.boxesSpawned = boxes.BoxesSpawned();
    counts.boxesBroken = boxes.BoxesBroken();
    for (std::size_t i = 0; i < counts.collected.size(); ++i)
        counts.collected[i] = pickups.Collected(static_cast<BonusType>(i));
    return counts;
}

BonusTally::Counts BonusTally::Total() const
{
    Counts total = Current();
    total.boxesSpawned += ended.boxesSpawned;
    total.boxesBroken += ended.boxesBroken;
    for (std::size_t i = 0; i < total.collected.size(); ++i)
        total.collected[i] += ended.collected[i];
    return total;
}

void BonusTally::Unloading()
{
    // Total already contains ended, so this assigns and does not add: 5 kept and 3 current become
    // 8.
    ended = Total();
}

} // namespace Veltmoor
