#pragma once
// The demo's turret: glides along the bottom under the first playfield finger, sways when idle.
#include "platform/scene/Component.h"

namespace Veltmoor::Demo
{

class DemoTurret : public Platform::Component
{
public:
    float halfRange = 4.6f; // world units either side of the centre it may travel
    float follow = 12.0f;   // how fast it closes the distance to the finger, per second

    void Update() override;

private:
    float idleTime_ = 0;
};

} // namespace Veltmoor::Demo
