#pragma once
// Where wave zombies appear: scene points beyond the left and right screen edges, outside the edge
// activators, so every zombie walks through an activator. Bound for the wave controller alone.
#include "platform/core/Vector3.h"

#include <vector>

namespace Veltmoor
{

namespace Platform
{
class Transform;
}

class ZombieSpawnPoints
{
public:
    ZombieSpawnPoints() = default;
    /// The points' objects must outlive this list (they are scene objects of the same load).
    explicit ZombieSpawnPoints(std::vector<const Platform::Transform*> points) : points(std::move(points)) {}

    bool Empty() const { return points.empty(); }
    int Count() const { return static_cast<int>(points.size()); }
    /// World position of point `index` (0 ≤ index < Count()).
    Platform::Vector3 Position(int index) const;

private:
    std::vector<const Platform::Transform*> points;
};

} // namespace Veltmoor
