#pragma once
// The demo's falling shapes: a body in a zombie colour drops in every little while and bounces about.
#include "platform/scene/Component.h"

namespace Veltmoor::Demo
{

class DemoRain : public Platform::Component
{
public:
    float interval = 0.45f;  // seconds between drops
    float lifetime = 7.0f;   // seconds a shape stays
    void Start() override;

private:
    Platform::Routine Drop();
    void SpawnOne();
};

} // namespace Veltmoor::Demo
