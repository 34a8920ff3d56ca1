#pragma once
// A small scene that proves the window, input, drawing, text and physics until the game scene exists:
// a night sky over a ruined town, a turret under the finger, shapes tumbling onto the ground.
#include "platform/scene/Scene.h"

namespace Veltmoor::Demo
{

void BuildDemoScene(Platform::Scene& scene);

} // namespace Veltmoor::Demo
