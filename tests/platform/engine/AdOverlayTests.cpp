/*
 * Plays a simulated advertisement over a headless engine and checks that its overlay blocks the
 * playfield until it is closed. The fixture initialises and loads the advertisement before a test
 * begins. The test then alternates between running engine frames, which update the overlay, and
 * waiting for the advertisement service, which keeps its own time.
 */
#include "platform/engine/AdOverlay.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/DesktopRewardedAds.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

using namespace Veltmoor::Platform;
using namespace std::chrono_literals;

namespace
{
struct AdOverlayTest : ::testing::Test
{
    // Each step must be idle before the next begins. The play time stays at 300 ms so that frames
    // can observe the advertisement before closing is offered.
    AdOverlayTest()
    {
        DesktopAdSettings settings;
        settings.initializeDelay = 0ms;
        settings.loadDelay = 0ms;
        settings.playDuration = 300ms;
        ads = std::make_unique<DesktopRewardedAds>(settings);
        AdOverlay::Create(engine.GetScene(), *ads);
        ads->Initialize([] {});
        ads->WaitUntilIdle(2s);
        ads->Load("unit");
        ads->WaitUntilIdle(2s);
    }

    // Runs frames until `done` holds, in real time (the stand-in counts down on a clock of its own).
    template <typename F> bool FramesUntil(F done)
    {
        // The limit of 300 frames with 5 ms sleeps gives up after at least 1.5 seconds instead of
        // hanging.
        for (int i = 0; i < 300 && !done(); ++i)
        {
            engine.RunFrame();
            std::this_thread::sleep_for(5ms);
        }
        return done();
    }

    static EngineDef Def()
    {
        EngineDef def;
        def.headless = true;
        def.offscreenPixels = true;
        return def;
    }

    Engine engine{Def()};
    std::unique_ptr<DesktopRewardedAds> ads;
};
} // namespace

TEST_F(AdOverlayTest, CoversTheGameTakesEveryTouchAndClosesFromItsButton)
{
    const Vector2 middle{270, 600};
    engine.RunFrame();
    EXPECT_FALSE(engine.GetInput().IsOverUi(middle)) << "hidden while no advertisement shows";

    ASSERT_TRUE(ads->IsLoaded());
    ads->Show();
    ASSERT_TRUE(FramesUntil([&] { return engine.GetInput().IsOverUi(middle); }));
    // A press anywhere belongs to the overlay, never to the playfield.
    engine.GetInput().PointerDown(1, middle);
    EXPECT_EQ(engine.GetInput().FirstPlayfieldFinger(), nullptr);
    engine.GetInput().PointerUp(1, middle);

    ASSERT_TRUE(FramesUntil([&] { return ads->Presentation().closeOffered; }));
    engine.RunFrame();
    // The picture is optional and is taken only when the variable names a directory. The request
    // applies to the next frame, hence the extra RunFrame.
    if (const char* dir = std::getenv("VELTMOOR_AD_SAMPLE"))
    {
        engine.CaptureNextFrame((std::filesystem::path(dir) / "ad_overlay.png").string());
        engine.RunFrame();
    }
    // The close button sits in the top-right corner of the 540 x 960 screen.
    engine.GetInput().PointerDown(2, {490, 60});
    // A frame between press and release lets the UI handle them separately.
    engine.RunFrame();
    engine.GetInput().PointerUp(2, {490, 60});
    engine.RunFrame();
    ads->WaitUntilIdle(2s);
    EXPECT_FALSE(ads->Presentation().showing);
    // The service is done before the overlay has hidden itself, so more frames may be needed.
    EXPECT_TRUE(FramesUntil([&] { return !engine.GetInput().IsOverUi(middle); }));
}
