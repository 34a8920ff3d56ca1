/*
 * Reads the point's transform at each call, so a moved point counts.
 */
#include "game/enemies/ZombieSpawnPoints.h"

#include "platform/scene/Transform.h"

namespace Veltmoor
{

Platform::Vector3 ZombieSpawnPoints::Position(int index) const
{
    return points[static_cast<std::size_t>(index)]->Position();
}

} // namespace Veltmoor
