/*
 * Keeps each live pickup in a list beside the connection to its kill signal. SpawnBonus adds an
 * entry, and from there a pickup leaves in one of two ways: Taken counts it and removes that one
 * entry, or Clear drops them all uncounted at the end of the level or on Dispose.
 */
#include "game/bonuses/BonusesHolder.h"

#include "game/bonuses/BonusFactory.h"
#include "game/bonuses/BonusSettings.h"
#include "game/bonuses/BonusView.h"
#include "game/level/Level.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <algorithm>

namespace Veltmoor
{

BonusesHolder::BonusesHolder(Level& level, BonusFactory& bonusFactory, Platform::Scene& scene)
    : bonusFactory(bonusFactory), scene(scene)
{
    levelEnded = level.OnLevelEnded().Connect<&BonusesHolder::Clear>(this);
}

void BonusesHolder::SpawnBonus(Platform::Vector3 spawnPosition)
{
    BonusView* view = bonusFactory.GetRandomBonus();
    if (!view) return;
    view->GetTransform().SetPosition(spawnPosition);
    bonusViews.push_back(
        {Platform::Handle<BonusView>(*view), view->OnKilled.Connect<&BonusesHolder::Taken>(this)});
}

void BonusesHolder::Taken(BonusView& view)
{
    const auto it = std::find_if(bonusViews.begin(), bonusViews.end(),
                                 [&view](const Entry& e) { return e.view.Get() == &view; });
    if (it == bonusViews.end()) return;
    // A pickup without settings is still removed, only not counted.
    if (const BonusSettings* settings = view.Settings())
        ++collected[static_cast<std::size_t>(settings->bonusType)];
    // The entry goes before the object, so a second signal from the same view finds nothing above
    // and cannot count twice.
    bonusViews.erase(it);
    scene.Destroy(view.GetGameObject());
}

void BonusesHolder::Clear()
{
    for (Entry& entry : bonusViews)
    {
        // Disconnected first, so that destroying the object cannot reach Taken, which would erase
        // from the vector this loop is walking.
        entry.killed.Disconnect();
        if (BonusView* view = entry.view.Get()) scene.Destroy(view->GetGameObject());
    }
    bonusViews.clear();
}

} // namespace Veltmoor
