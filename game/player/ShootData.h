#pragma once
// One volley: which shells, from which muzzles, how many side by side from each, and their damage.
#include <vector>

namespace Veltmoor
{

namespace Platform
{
class Transform;
}

class PlayerShellSettings;

struct ShootData
{
    const PlayerShellSettings* ShellSettings = nullptr;
    /// Every muzzle fires a full row, straight along its up vector.
    std::vector<Platform::Transform*> SpawnPoints;
    int ShellsInRow = 1;
    int Firepower = 0;
    /// Extra gap between neighbouring shells of a row, world units.
    float ShellsOffsetX = 0.0f;

    void ChangeShootPoints(std::vector<Platform::Transform*> points) { SpawnPoints = std::move(points); }
};

} // namespace Veltmoor
