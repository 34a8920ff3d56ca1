#pragma once
// The wave's own scene objects: the two zombie spawn points beyond the side edges (outside the edge
// activators, so every zombie walks through one) and the last-zombie title on its overlay.
#include "game/enemies/ZombieSpawnPoints.h"

namespace Veltmoor
{

namespace Platform
{
class Scene;
}

class WaveObjects
{
public:
    /// Distance of a spawn point beyond the screen edge, in world units: past the activator's width.
    static constexpr float SpawnBeyondEdge = 2.0f;
    /// Height of the spawn points: the walking zombies' feet on the ground line.
    static constexpr float SpawnHeight = -6.6f;

    static void Build(Platform::Scene& scene);
    /// The spawn points built by Build (left first); empty when they are missing. Works while the scene
    /// is still being built.
    static ZombieSpawnPoints SpawnPoints(const Platform::Scene& scene);
};

} // namespace Veltmoor
