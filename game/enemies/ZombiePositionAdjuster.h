#pragma once
// Keeps a split child inside the screen: a child born partly beyond an edge is pulled one world unit
// inside that edge, the whole ragdoll at once so its pose survives.
#include "platform/core/Vector3.h"

namespace Veltmoor
{

class GameCameraData;
class Zombie;

class ZombiePositionAdjuster
{
public:
    /// Looks at the ragdoll's bodies in list order; the first one beyond an edge (|x| > half width or
    /// |y| > half height) decides the corrected point: `newZombiePosition` with that coordinate set one
    /// unit inside the edge. The zombie and every body then move by the same offset (corrected point minus
    /// the zombie's position), and the corrected point is returned. With no body outside, nothing moves and
    /// `newZombiePosition` comes back.
    static Platform::Vector3 CalculateSpawnPosition(const GameCameraData& cameraData, Zombie& zombie,
                                                    Platform::Vector3 newZombiePosition);
};

} // namespace Veltmoor
