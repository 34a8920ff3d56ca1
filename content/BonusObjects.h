#pragma once
// The bonus boxes' scene objects: their two spawn points beyond the side edges, higher than the zombies'
// so a box floats in over the crowd, the two activator zones just inside the edges where it drops, and the
// missiles' pool.
#include "game/bonuses/BonusBoxHolder.h"

namespace Veltmoor
{

namespace Platform
{
class GameObject;
class Scene;
} // namespace Platform

class Pool;

class BonusObjects
{
public:
    static constexpr float SpawnBeyondEdge = 1.0f;
    static constexpr float SpawnHeight = 2.5f;
    /// Where an activator zone's centre stands inside its edge, and its width, world units.
    static constexpr float ActivatorInsideEdge = 1.1f;
    static constexpr float ActivatorWidth = 0.4f;

    static void Build(Platform::Scene& scene);
    /// The spawn points built by Build; empty when they are missing. Works while the scene is being built.
    static BonusBoxSpawnPoints SpawnPoints(const Platform::Scene& scene);
    /// The missile strike's pool, or nullptr when it is missing.
    static Pool* MissilesPool(const Platform::Scene& scene);
    static Pool* CannonShellsPool(const Platform::Scene& scene);
    /// The small cannons and their view on the player's object: call after the player is built.
    static void BuildCannons(Platform::Scene& scene, Platform::GameObject& player);
};

} // namespace Veltmoor
