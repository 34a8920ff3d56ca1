#pragma once
// Makes the bonus boxes the spawner asks for, places each at a random box spawn point and slides it
// toward the middle until it falls; a broken box leaves a pickup where it broke. A box removed without
// breaking (a wave reset destroys it outright) leaves nothing.
#include "game/enemies/IBonusBoxSource.h"
#include "platform/core/Connection.h"
#include "platform/di/Factory.h"
#include "platform/di/IDisposable.h"
#include "platform/di/ITickable.h"
#include "platform/scene/Handle.h"

#include <tuple>
#include <vector>

namespace Veltmoor
{

class BaseEnemy;
class BonusBoxView;
class BonusesHolder;
class BonusSpawnedEvent;
class PlayableEntitySpawner;
class RandomSource;

/// The places boxes come in from, beyond the side edges.
struct BonusBoxSpawnPoints
{
    std::vector<const Platform::Transform*> points;
};

class BonusBoxHolder final : public IBonusBoxSource, public Platform::ITickable, public Platform::IDisposable
{
public:
    /// World units per second of the slide toward the middle.
    static constexpr float SlideSpeed = 1.0f;

    using Dependencies =
        std::tuple<BonusesHolder&, Platform::Factory<BonusBoxView>&, const BonusBoxSpawnPoints&,
                   PlayableEntitySpawner&, RandomSource&, Platform::Scene&>;
    /// Becomes the spawner's box source until disposed. Everything given must outlive the holder.
    BonusBoxHolder(BonusesHolder& bonusesHolder, Platform::Factory<BonusBoxView>& boxFactory,
                   const BonusBoxSpawnPoints& spawnPoints, PlayableEntitySpawner& spawner,
                   RandomSource& random, Platform::Scene& scene);

    /// A new box from the template, announced with BonusSpawnedEvent.
    BaseEnemy& CreateBonusBox() override;

    BonusBoxView* CurrentBox() const { return bonusBoxView.Get(); }
    int BoxesSpawned() const { return boxesSpawned; }
    int BoxesBroken() const { return boxesBroken; }

    void Tick() override;
    void Dispose() override;

private:
    void Spawned(const BonusSpawnedEvent& event);
    void Destroyed(BaseEnemy& box);

    BonusesHolder& bonusesHolder;
    Platform::Factory<BonusBoxView>& boxFactory;
    const BonusBoxSpawnPoints& spawnPoints;
    PlayableEntitySpawner& spawner;
    RandomSource& random;
    Platform::Scene& scene;
    Platform::Handle<BonusBoxView> bonusBoxView;
    int boxesSpawned = 0;
    int boxesBroken = 0;
    Platform::Connection spawned, destroyed;
};

} // namespace Veltmoor
