#pragma once
// The frame loop and the systems it drives. One frame runs these phases, in this order:
//   1. Input     fingers from SDL events (or fed by a bot), then the UI's pointer dispatch
//   2. Physics   the fixed steps the scaled time owes, each with the scene's FixedUpdate; contacts after
//   3. Update    scene Update, container ticks (OnTick), scene LateUpdate
//   4. Routines  timed routines whose wait is over
//   5. Tweens
//   6. Services  audio fades, work posted from other threads (advertising SDK), due notifications
//   7. Draw      world renderers, then UI canvases; presented to the window
//   8. Cleanup   deferred destruction, a pending scene reload; fingers that ended are dropped; then
//                OnFrameEnd, the last word of the frame (for work that must be done before the next one)
// Headless runs use a fixed frame time of 1/target frame rate, so a seeded run repeats exactly.
// Each phase is timed into Profile().
#include "platform/audio/AudioSystem.h"
#include "platform/core/Event.h"
#include "platform/core/Random.h"
#include "platform/engine/EngineDef.h"
#include "platform/engine/FrameProfile.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Scene.h"
#include "platform/sdk/MainThreadQueue.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UiSystem.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Veltmoor::Platform
{

class Window;

class Engine
{
public:
    /// Opens the window (or the headless twins) and every system; the scene is empty until the caller
    /// sets its builder and calls GetScene().Load().
    explicit Engine(const EngineDef& def);
    /// Tells the scene the app quits, tears it down with its hooks, then the systems.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Time& GetTime() { return time_; }
    Random& GetRandom() { return random_; }
    Input& GetInput() { return input_; }
    Scene& GetScene() { return *scene_; }
    PhysicsWorld& Physics() { return physics_; }
    TweenManager& Tweens() { return tweens_; }
    AudioSystem& Audio() { return audio_; }
    RenderSystem& Render() { return *render_; }
    UiSystem& Ui() { return ui_; }
    /// Work posted here from any thread runs on the main thread in the services phase.
    MainThreadQueue& MainThread() { return mainThread_; }
    bool IsHeadless() const { return def_.headless; }
    bool HasWindow() const;

    /// Raised in the update phase after the scene's Update: the container ticks its services here.
    Event<>& OnTick() { return onTick_; }
    /// Raised last in the cleanup phase, once nothing else of the frame is left to run: what is written
    /// here holds everything the frame changed, so nothing is lost if the process ends before the next.
    Event<>& OnFrameEnd() { return onFrameEnd_; }
    /// Raised about once a second of real time (for slow polls such as due notifications).
    Event<>& OnSecond() { return onSecond_; }

    /// What each phase of the last frame cost.
    const FrameProfile& Profile() const { return profile_; }

    /// Runs one frame through every phase. Returns false once the app has been asked to quit.
    bool RunFrame();
    /// Runs frames until quit, or `maxFrames` frames when it is positive. Returns frames run.
    long long Run(long long maxFrames = -1);
    void RequestQuit() { quit_ = true; }
    bool QuitRequested() const { return quit_; }

    /// Tells every scene object once that the app quits (OnApplicationQuit); the destructor does it when
    /// the caller has not, so owners that tear down before the engine can have it happen first.
    void NotifyQuit();

    /// Writes the next drawn frame to `path` as PNG. A headless engine without offscreen pixels starts
    /// drawing offscreen from that frame on, so a long run pays for pixels only at its end.
    void CaptureNextFrame(std::string path);
    /// Whether the last capture was written (false before any, or when it failed: the reason is logged).
    bool LastCaptureWritten() const { return captureWritten_; }

private:
    void PollEvents();
    void HandleWindowEvent(const void* sdlEvent);
    void UpdateViewport();
    float FrameSeconds();
    void Pace();

    EngineDef def_;
    Time time_;
    Random random_;
    Input input_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<RenderSystem> render_;
    AudioSystem audio_;
    PhysicsWorld physics_;
    TweenManager tweens_;
    UiSystem ui_;
    MainThreadQueue mainThread_;
    std::unique_ptr<Scene> scene_; // last: torn down before the systems its components use
    Event<> onTick_;
    Event<> onFrameEnd_;
    Event<> onSecond_;
    FrameProfile profile_;
    std::uint64_t lastCounter_ = 0;
    double secondAccumulator_ = 0;
    bool quit_ = false;
    bool quitNotified_ = false;
    std::string capturePath_;
    bool captureWritten_ = false;
    bool drawsPixels_ = false;
    bool sdlVideo_ = false;
};

} // namespace Veltmoor::Platform
