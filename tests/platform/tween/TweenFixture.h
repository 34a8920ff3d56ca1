#pragma once
// A scene, its clock and a tween manager, stepped the way the frame loop steps them.
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"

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

/// Collects what the library logs while it lives, instead of printing it.
class LogCapture
{
public:
    LogCapture()
    {
        Lines().clear();
        Log::SetSink(&Collect);
    }
    ~LogCapture() { Log::SetSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<std::string>& lines() const { return Lines(); }

private:
    static std::vector<std::string>& Lines()
    {
        static std::vector<std::string> lines; // the sink is a plain function, so it needs a fixed home
        return lines;
    }
    static void Collect(LogLevel, std::string_view message) { Lines().emplace_back(message); }
};

MATCHER_P3(Near3, x, y, z, "")
{
    return std::abs(arg.x - x) < 1e-4f && std::abs(arg.y - y) < 1e-4f && std::abs(arg.z - z) < 1e-4f;
}

} // namespace Veltmoor::Platform::Testing
