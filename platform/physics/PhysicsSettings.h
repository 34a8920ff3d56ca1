#pragma once
// The world-wide physics settings the frame loop hands to PhysicsWorld at construction.
#include "platform/core/Vector2.h"
#include "platform/physics/LayerMatrix.h"

namespace Veltmoor::Platform
{

struct PhysicsSettings
{
    /// m/s², applied to every dynamic body times its gravity scale.
    Vector2 gravity{0.0f, -9.81f};
    int velocityIterations = 8;
    int positionIterations = 3;
    /// Fixed steps one frame may run; time owed beyond that is dropped so a slow frame cannot snowball.
    int maxStepsPerFrame = 4;
    /// Lets bodies at rest fall asleep (they cost nearly nothing then and wake when touched).
    bool allowSleeping = true;
    LayerMatrix layers;
};

} // namespace Veltmoor::Platform
