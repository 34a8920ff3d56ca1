/*
 * Follows one bonus box from creation to pickup. CreateBonusBox announces a new box on the bus,
 * and Spawned, subscribed to that same event, places it and makes it the current one. Tick then
 * slides it until it leaves the Move state, and Destroyed asks bonusesHolder for a pickup at its
 * position. The current box is held by handle, so one destroyed elsewhere reads as null.
 */
#include "game/bonuses/BonusBoxHolder.h"

#include "game/bonuses/BonusBoxView.h"
#include "game/bonuses/BonusesHolder.h"
#include "game/enemies/PlayableEntitySpawner.h"
#include "game/foundation/ConfigurationError.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/RandomSource.h"
#include "game/foundation/events/BonusSpawnedEvent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>

namespace Veltmoor
{

BonusBoxHolder::BonusBoxHolder(BonusesHolder& bonusesHolder, Platform::Factory<BonusBoxView>& boxFactory,
                               const BonusBoxSpawnPoints& spawnPoints, PlayableEntitySpawner& spawner,
                               RandomSource& random, Platform::Scene& scene)
    : bonusesHolder(bonusesHolder), boxFactory(boxFactory), spawnPoints(spawnPoints), spawner(spawner),
      random(random), scene(scene)
{
    if (EventsBus* bus = EventsBus::Instance()) spawned = bus->Subscribe<&BonusBoxHolder::Spawned>(this);
    spawner.SetBonusBoxSource(this);
}

BaseEnemy& BonusBoxHolder::CreateBonusBox()
{
    BonusBoxView& box = boxFactory.Create();
    if (EventsBus* bus = EventsBus::Instance()) bus->Notify(BonusSpawnedEvent(&box));
    return box;
}

void BonusBoxHolder::Spawned(const BonusSpawnedEvent& event)
{
    BonusBoxView* box = event.Bonus();
    if (!box) return;
    if (spawnPoints.points.empty()) throw ConfigurationError("the bonus boxes have no spawn points");
    const int i = random.Range(0, static_cast<int>(spawnPoints.points.size()));
    box->Move(spawnPoints.points[static_cast<std::size_t>(i)]->Position());
    // One box is followed at a time: a newer one takes over the connection, and the earlier one no
    // longer slides or leaves a pickup.
    destroyed.Disconnect();
    bonusBoxView = Platform::Handle<BonusBoxView>(*box);
    destroyed = box->OnDestroyed.Connect<&BonusBoxHolder::Destroyed>(this);
    ++boxesSpawned;
}

void BonusBoxHolder::Tick()
{
    BonusBoxView* box = bonusBoxView.Get();
    if (!box || box->IsRemoved() || box->RagdollState() != RagdollState::Move) return;
    const Platform::Vector3 p = box->GetTransform().Position();
    const float step = SlideSpeed * scene.GetTime().DeltaTime();
    // The last step lands on 0 exactly instead of swinging past it. With a step of 0.02, x = -3
    // becomes -2.98 and x = 0.01 becomes 0.
    const float x = std::fabs(p.x) <= step ? 0.0f : p.x - std::copysign(step, p.x);
    box->Move({x, p.y, p.z});
}

void BonusBoxHolder::Destroyed(BaseEnemy& box)
{
    destroyed.Disconnect();
    // Only a box that is still ours and broke by hits leaves a pickup.
    if (bonusBoxView.Get() != &box) return;
    ++boxesBroken;
    bonusesHolder.SpawnBonus(box.GetTransform().Position());
}

void BonusBoxHolder::Dispose()
{
    spawned.Disconnect();
    destroyed.Disconnect();
    // The spawner outlives this holder, so its pointer back has to be cleared.
    spawner.SetBonusBoxSource(nullptr);
}

} // namespace Veltmoor
