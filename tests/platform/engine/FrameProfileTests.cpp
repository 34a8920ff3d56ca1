// The frame loop's phases: one observer of each phase's work, each asking the profile which phase it runs
// in, pins the order of the phases and that each piece of work happens inside its own.
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"

#include <gtest/gtest.h>

#include <string>

using namespace Veltmoor::Platform;

namespace
{
struct Observers
{
    const Engine* engine = nullptr;
    std::string log;
    // Appends one entry such as "tick@update", separated from the previous one by a space. The
    // phase is read at the moment of the call, so the engine pointer must be set before the first
    // callback arrives.
    void Saw(const char* what)
    {
        log += (log.empty() ? "" : " ") + std::string(what) + "@" +
               std::string(FrameProfile::NameOf(engine->Profile().Current()));
    }
    void Tick() { Saw("tick"); }
    void FrameEnd() { Saw("end"); }
    void Submit(RenderSystem&) { Saw("draw"); }
};

struct Watcher : Component, PointerHandler
{
    Observers* observers = nullptr;
    void OnPointerDown(const PointerEvent&) override { observers->Saw("press"); }
    void FixedUpdate() override { observers->Saw("fixed"); }
    void Update() override { observers->Saw("update"); }
    void LateUpdate() override { observers->Saw("late"); }
    // Waits before logging, so each entry stands for a resumption by the frame loop and not for
    // the start of the routine.
    Routine EveryFrame()
    {
        for (;;)
        {
            co_await WaitFrame{};
            observers->Saw("routine");
        }
    }
};

struct Doomed : Component
{
    Observers* observers = nullptr;
    void OnDestroy() override { observers->Saw("destroy"); }
};
} // namespace

TEST(FrameProfile, PhasesRunInOrderAndAreTimed)
{
    EngineDef def;
    def.headless = true;
    Engine engine(def);
    Observers seen;
    seen.engine = &engine;
    Scene& scene = engine.GetScene();

    UiFactory ui(scene);
    RectTransform& pad = ui.Element(ui.OverlayCanvas("Screen").GetRectTransform(), "Pad");
    pad.Stretch();
    // The stretched pad fills the screen and accepts raycasts, so the press at (270, 480) reaches
    // the watcher on the same object.
    pad.GetGameObject().AddComponent<UiImage>().SetRaycastTarget(true);
    Watcher& watcher = pad.GetGameObject().AddComponent<Watcher>();
    watcher.observers = &seen;
    watcher.StartRoutine(watcher.EveryFrame());
    const Connection tick = engine.OnTick().Connect<&Observers::Tick>(&seen);
    const Connection end = engine.OnFrameEnd().Connect<&Observers::FrameEnd>(&seen);
    const Connection submit = engine.Render().OnSubmit().Connect<&Observers::Submit>(&seen);
    GameObject& doomed = scene.CreateObject("Doomed");
    doomed.AddComponent<Doomed>().observers = &seen;
    // Entries from this first frame are discarded below, which leaves exactly one frame in the
    // log.
    engine.RunFrame(); // the watcher starts
    EXPECT_EQ(engine.Profile().Current(), FramePhase::None);

    seen.log.clear();
    engine.GetInput().PointerDown(1, {270, 480});
    // A delay of zero still waits for the tween phase of the coming frame instead of calling back
    // at once.
    engine.Tweens().DelayedCall(0, [&] { seen.Saw("tween"); });
    engine.MainThread().Post([&] { seen.Saw("posted"); });
    // Destruction is deferred: the expected log has OnDestroy in the cleanup phase, after drawing.
    scene.Destroy(doomed);
    engine.RunFrame();
    // The update and cleanup phases hold two entries each, so the order within a phase is pinned
    // as well.
    EXPECT_EQ(seen.log, "press@input fixed@physics update@update tick@update late@update routine@routines "
                        "tween@tweens posted@services draw@draw destroy@cleanup end@cleanup");

    const FrameProfile& profile = engine.Profile();
    // Counts the starting frame and the measured one.
    EXPECT_EQ(profile.Frames(), 2);
    double sum = 0;
    for (std::size_t i = 0; i < FrameProfile::PhaseCount; ++i)
    {
        const auto phase = static_cast<FramePhase>(i);
        EXPECT_GE(profile.Seconds(phase), 0.0) << FrameProfile::NameOf(phase);
        // The total includes the latest frame, so it can never be smaller than that frame's time.
        EXPECT_GE(profile.TotalSeconds(phase), profile.Seconds(phase)) << FrameProfile::NameOf(phase);
        sum += profile.Seconds(phase);
    }
    EXPECT_GT(profile.FrameSeconds(), 0.0);
    // The phases must account for the whole frame time, with no work timed outside them. The
    // comparison tolerates only floating-point rounding.
    EXPECT_DOUBLE_EQ(profile.FrameSeconds(), sum);
}
