/*
 * Each frame either eases the turret towards the finger's world x or, with no finger or no render
 * system, lets it sway in place.
 */
#include "content/demo/DemoTurret.h"

#include "platform/core/Mathf.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

#include <cmath>

namespace Veltmoor::Demo
{

using namespace Platform;

void DemoTurret::Update()
{
    const float dt = GetTime().DeltaTime();
    Transform& t = GetTransform();
    Vector3 p = t.Position();
    const Input* input = GetScene().GetSystem<Input>();
    const RenderSystem* render = GetScene().GetSystem<RenderSystem>();
    const Finger* finger = input ? input->FirstPlayfieldFinger() : nullptr;
    if (finger && render)
    {
        // Makes the next sway start upright, at sin(0).
        idleTime_ = 0;
        const float targetX = Mathf::Clamp(render->View().ScreenToWorld(finger->position).x, -halfRange, halfRange);
        // Covers a share of the remaining gap: 12 / 60 = 0.2 per frame at 60 fps. The clamp
        // prevents overshooting when a frame lasts longer than 1/12 s.
        p.x += (targetX - p.x) * Mathf::Clamp01(follow * dt);
        t.SetPosition(p);
        t.SetLocalEulerAngles({0, 0, 0});
        return;
    }
    idleTime_ += dt;
    t.SetLocalEulerAngles({0, 0, 4.0f * std::sin(idleTime_ * 2.2f)});
}

} // namespace Veltmoor::Demo
