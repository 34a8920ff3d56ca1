#pragma once
// A point on a boss that zombies are thrown from (or shells fired from), with the push they leave with.
#include "platform/core/Vector3.h"

namespace Veltmoor
{

namespace Platform
{
class Transform;
}

struct BossSpawnPoint
{
    /// A node below the boss, so it moves with it; it lives as long as the boss.
    Platform::Transform* spawnPoint = nullptr;
    Platform::Vector3 pushDirection;
    float pushForce = 0.0f;
};

} // namespace Veltmoor
