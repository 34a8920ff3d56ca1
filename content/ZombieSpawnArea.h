#pragma once
// Marks the object whose children are the wave's spawn edges, so the scene installer finds them while the
// scene is still being built (before its objects are active).
#include "platform/scene/Component.h"

namespace Veltmoor
{

class ZombieSpawnArea final : public Platform::Component
{
};

} // namespace Veltmoor
