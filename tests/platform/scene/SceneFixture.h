#pragma once
// A scene with a recording component, shared by the scene tests.
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "tests/support/LogCapture.h"

#include <string>
#include <vector>

namespace Veltmoor::Platform::Testing
{

struct HookLog
{
    std::vector<std::string> lines;
    void Add(const std::string& s) { lines.push_back(s); }
    std::string Joined() const
    {
        std::string out;
        for (const auto& l : lines)
            out += (out.empty() ? "" : " ") + l;
        return out;
    }
};

class Recorder : public Component
{
public:
    Recorder(HookLog& log, std::string name) : log_(&log), name_(std::move(name)) {}
    void Awake() override { log_->Add(name_ + ".Awake"); }
    void OnEnable() override { log_->Add(name_ + ".OnEnable"); }
    void Start() override { log_->Add(name_ + ".Start"); }
    void Update() override { log_->Add(name_ + ".Update"); }
    void OnDisable() override { log_->Add(name_ + ".OnDisable"); }
    void OnDestroy() override { log_->Add(name_ + ".OnDestroy"); }

private:
    HookLog* log_;
    std::string name_;
};

// Collects what is logged while it lives.
struct SceneFixture
{
    HookLog log; // outlives the scene, whose teardown still writes to it
    Time time;
    Scene scene{time};

    void Frame(float dt = 1.0f / 60.0f)
    {
        time.BeginFrame(dt);
        scene.RunFixedUpdate();
        scene.RunUpdate();
        scene.RunLateUpdate();
        scene.RunRoutines();
        scene.FlushEndOfFrame();
    }
};

} // namespace Veltmoor::Platform::Testing
