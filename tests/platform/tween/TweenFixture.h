#pragma once
// A scene, its clock and a tween manager, stepped the way the frame loop steps them.
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Veltmoor::Platform::Testing
{

// Frame lengths that add up exactly in binary, so "after N frames" means exactly N × dt seconds.
inline constexpr float Eighth = 0.125f;
inline constexpr float Quarter = 0.25f;

struct TweenFixture
{
    Time time;
    Scene scene{time};
    TweenManager tweens{1234};

    Transform& Object(const char* name = "o", Vector3 at = {})
    {
        Transform& t = scene.CreateObject(name).GetTransform();
        t.SetPosition(at);
        return t;
    }
    void Frame(float dt = Eighth)
    {
        time.BeginFrame(dt);
        tweens.Update(time);
        scene.FlushEndOfFrame();
    }
    void Frames(int count, float dt = Eighth)
    {
        for (int i = 0; i < count; ++i)
            Frame(dt);
    }
};

MATCHER_P3(Near3, x, y, z, "")
{
    return std::abs(arg.x - x) < 1e-4f && std::abs(arg.y - y) < 1e-4f && std::abs(arg.z - z) < 1e-4f;
}

} // namespace Veltmoor::Platform::Testing
