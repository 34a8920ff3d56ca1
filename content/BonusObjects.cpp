/*
 * Builds the scene objects behind the bonuses: box spawn points, the triggers that bring boxes
 * into play, the blizzard zone, the object pools and the player's small cannons. Build covers what
 * stands alone in the scene, while BuildCannons is separate because it hangs its view under an
 * existing player. The marker and pool types are local to this code, so callers reach those
 * objects through the lookup methods, which search by type and pass true to include objects that
 * are not awake yet.
 */
#include "content/BonusObjects.h"

#include "content/physics/PhysicsLayers.h"
#include "content/templates/Missile.h"
#include "content/templates/SmallCannonShell.h"
#include "game/bonuses/BlizzardView.h"
#include "game/bonuses/BonusBoxPhysActivator.h"
#include "game/bonuses/SmallCannons.h"
#include "game/bonuses/SmallCannonsRewardView.h"
#include "game/bonuses/SmallCannonsView.h"
#include "game/foundation/PlatformLock.h"
#include "game/foundation/Pool.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor
{

using namespace Platform;

namespace
{
// Marks the parent of the box spawn points, so the installer finds them before the scene wakes.
class BonusSpawnArea final : public Component
{
};

// A type of its own, so the installer tells it from the other pools.
class MissilesPoolObject final : public Pool
{
};

class CannonShellsPoolObject final : public Pool
{
};

constexpr int PooledMissiles = 12;
// Starting count; BuildCannons caps the pool at three times this, 16 * 3 = 48, while the missiles
// are capped at twice theirs, 12 * 2 = 24.
constexpr int PooledCannonShells = 16;

// Two levels: the edge object carries the PlatformLock, and its child holds the outward offset,
// negative x on the left and positive on the right. The child keeps that offset when the edge
// moves. SpawnPoints takes the edge's first child, so the point must stay first.
void BuildSpawnPoint(Scene& scene, GameObject& area, const char* name, Side side)
{
    GameObject& edge = scene.CreateObject(name, &area);
    edge.GetTransform().SetPosition({0, BonusObjects::SpawnHeight, 0});
    edge.AddComponent<PlatformLock>(side);
    GameObject& point = scene.CreateObject("Spawn Point", &edge);
    const float outward = side == Side::Right ? 1.0f : -1.0f;
    point.GetTransform().SetLocalPosition({outward * BonusObjects::SpawnBeyondEdge, 0, 0});
}

// Both sides pass the same hop vector along with their side, so any mirroring is up to the
// component.
void BuildActivator(Scene& scene, const char* name, Side side)
{
    GameObject& go = scene.CreateObject(name);
    go.SetLayer(PhysicsLayers::BoxActivators);
    auto& box = go.AddComponent<BoxCollider>(Vector2{BonusObjects::ActivatorWidth, 1.0f});
    box.SetTrigger(true);
    // A small hop into the playfield, so the box clears the activator and tumbles as it falls.
    go.AddComponent<BonusBoxPhysActivator>(side, box, PhysicsLayers::InPlay, Vector3{1.2f, 2.5f, 0},
                                           BonusObjects::ActivatorInsideEdge);
}
} // namespace

void BonusObjects::Build(Scene& scene)
{
    GameObject& area = scene.CreateObject("Bonus Box Spawns");
    area.AddComponent<BonusSpawnArea>();
    BuildSpawnPoint(scene, area, "Bonus Spawn Left", Side::Left);
    BuildSpawnPoint(scene, area, "Bonus Spawn Right", Side::Right);
    BuildActivator(scene, "LeftBonusBoxActivator", Side::Left);
    BuildActivator(scene, "RightBonusBoxActivator", Side::Right);
    GameObject& zone = scene.CreateObject("Blizzard");
    zone.SetLayer(PhysicsLayers::BlizzardZone);
    // A unit box as a starting size; the view gets the collider itself and can resize it.
    auto& zoneBox = zone.AddComponent<BoxCollider>(Vector2{1, 1});
    zoneBox.SetTrigger(true);
    zone.AddComponent<BlizzardView>(zoneBox);
    auto& missiles = scene.CreateObject("Missiles Pool").AddComponent<MissilesPoolObject>();
    missiles.SetMaxPoolSize(PooledMissiles * 2);
    missiles.Initialize(PooledMissiles, Templates::Missile::Name);
}

// The shells' pool is a root object, but the cannons' view is a child of the player and moves with
// it. The reward view is looked up once here, so it has to be in the scene before this call.
void BonusObjects::BuildCannons(Scene& scene, GameObject& player)
{
    auto& shells = scene.CreateObject("Cannon Shells Pool").AddComponent<CannonShellsPoolObject>();
    shells.SetMaxPoolSize(PooledCannonShells * 3);
    shells.Initialize(PooledCannonShells, Templates::SmallCannonShell::Name);
    // Above the turret's dome, so the orbit rings it in front and behind.
    GameObject& view = scene.CreateObject("Small Cannons", &player);
    view.GetTransform().SetLocalPosition({0, 1.2f, 0});
    view.AddComponent<SmallCannons>().SetTargetPoint(view.GetTransform());
    view.AddComponent<SmallCannonsView>().SetRewardView(scene.FindObjectOfType<SmallCannonsRewardView>(true));
}

Pool* BonusObjects::CannonShellsPool(const Scene& scene)
{
    // Null until BuildCannons has run; the missiles' pool exists from Build on.
    return scene.FindObjectOfType<CannonShellsPoolObject>(true);
}

Pool* BonusObjects::MissilesPool(const Scene& scene)
{
    return scene.FindObjectOfType<MissilesPoolObject>(true);
}

// Gives an empty list when Build has not run. An edge without children is skipped, which keeps
// GetChild(0) in range. The pointers refer to transforms in the scene and are good only while
// those objects exist.
BonusBoxSpawnPoints BonusObjects::SpawnPoints(const Scene& scene)
{
    BonusBoxSpawnPoints spawn;
    const auto* area = scene.FindObjectOfType<BonusSpawnArea>(true);
    if (!area) return spawn;
    for (const Transform* edge : area->GetTransform().Children())
        if (edge->ChildCount() > 0) spawn.points.push_back(&edge->GetChild(0));
    return spawn;
}

} // namespace Veltmoor
