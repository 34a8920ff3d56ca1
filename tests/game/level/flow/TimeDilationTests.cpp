/*
 * Checks which speed the game runs at when the finger, a pause, the second-chance offer and an
 * advertisement all have a say in it. The fixture builds the real level, vault, offer, pause and
 * dilation over one GameTimeScale, and replaces only the finger and the advertisement with plain
 * switches that a test flips. Frame advances the clock and then ticks the pause, the dilation and
 * the time scale in that order, and the tests read the outcome from time.TimeScale(). Pausing
 * shows in the scale at once, while easing, ramps and the end of an advertisement need a Frame to
 * show.
 */
#include "game/level/flow/TimeDilation.h"

#include "game/balance/LevelProvider.h"
#include "game/economy/CurrenciesVault.h"
#include "game/foundation/SeededRandom.h"
#include "game/foundation/SingletonHome.h"
#include "game/level/IFingerTracker.h"
#include "game/level/Level.h"
#include "game/level/Pause.h"
#include "game/level/flow/PauseView.h"
#include "game/level/flow/SecondChance.h"
#include "game/level/flow/SecondChanceSettings.h"
#include "game/level/flow/TimeDilationSettings.h"
#include "game/store/PacksSettings.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/sdk/RecordingAnalytics.h"
#include "platform/time/Time.h"
#include "tests/game/foundation/TempDataFolder.h"
#include "tests/game/level/flow/SecondChanceNeeds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace Veltmoor
{
namespace
{

// The expected numbers below depend on this step: at a closing rate of 5 per second, one frame
// closes 5/60 = 1/12 of the gap, and the 0.05 s resume ramp takes exactly three frames.
constexpr float Dt = 1.0f / 60.0f;

struct HeldFinger final : IFingerTracker
{
    bool down = false;
    bool IsTracking() const override { return down; }
};

// An advertisement that shows while the test says so.
struct ShowingAds final : IAds
{
    bool showing = false;
    void LoadRewardAd(const Platform::Object&, RewardAction, std::string_view) override {}
    bool IsShowing() const override { return showing; }
};

class TimeDilationTest : public ::testing::Test
{
protected:
    // Members are built in this order and destroyed in reverse, so each service must stand below
    // the objects it is given by reference. The pointers come last and are therefore released
    // before the scene, the settings and the time scale they were built over.
    Platform::Time time;
    Platform::Scene scene{time};
    SingletonHome home{scene};
    Testing::TempDataFolder temp;
    Platform::RecordingAnalytics analytics;
    LevelProvider rows;
    LevelSettings levelSettings{SaveLoadSettings("Level")};
    CurrenciesVaultSettings vaultSettings{SaveLoadSettings("Currencies")};
    SecondChanceSettings chanceSettings;
    PacksSettings packs;
    SeededRandom random{3};
    Testing::SecondChanceNeeds needs{scene, temp.Folder()};
    ShowingAds ads;
    GameTimeScale timeScale{scene, ads};
    HeldFinger finger;
    // The speed with the finger lifted, the speed with it held, and the share of the gap closed
    // per second.
    TimeDilationSettings settings{0.2f, 1.0f, 5.0f};
    PauseSettings pauseSettings{0.05f};
    std::unique_ptr<Level> level;
    std::unique_ptr<CurrenciesVault> vault;
    std::unique_ptr<SecondChance> chance;
    std::unique_ptr<Pause> pause;
    std::unique_ptr<TimeDilation> dilation;

    // The order follows the constructor arguments: the offer needs the level and the vault, and
    // the dilation needs the offer, the level and the pause, so it is built last.
    void SetUp() override
    {
        rows.Import({{"1", "11", "3", "0", "10", "20", "40", "80", "70", "30", "0", "0", "5", "3"}});
        level = std::make_unique<Level>(levelSettings, rows, temp.Folder(), analytics, scene);
        vault = std::make_unique<CurrenciesVault>(vaultSettings, temp.Folder());
        chance = std::make_unique<SecondChance>(*level, chanceSettings, *vault, packs, random, timeScale,
                                                needs.tutorial);
        pause = std::make_unique<Pause>(pauseSettings, timeScale, scene);
        dilation =
            std::make_unique<TimeDilation>(settings, finger, *chance, *level, *pause, timeScale, scene);
    }
    // Runs before the fixture's members are destroyed, so the offer is disposed of while its
    // level, vault and time scale still exist.
    void TearDown() override { chance->Dispose(); }

    /// One frame as the loop runs it: the clock, then the services' ticks.
    void Frame()
    {
        time.BeginFrame(Dt);
        pause->Tick();
        dilation->Tick();
        timeScale.Tick();
    }
};

// The closed form holds only if the step is the same twelfth at each speed. A step measured in
// slowed time would shrink as the game slows and fall behind the expected curve.
TEST_F(TimeDilationTest, LiftingTheFingerClosesATwelfthOfTheGapEachFrameAndHoldingItSpeedsBackUp)
{
    level->StartLevel();
    // 0.2 + 0.8 × (11/12)^n: each frame closes 5 × 1/60 of what is left.
    for (int n = 1; n <= 6; ++n)
    {
        Frame();
        EXPECT_NEAR(time.TimeScale(), 0.2f + 0.8f * std::pow(11.0f / 12.0f, static_cast<float>(n)), 1e-5f)
            << "frame " << n;
    }
    EXPECT_NEAR(time.TimeScale(), 0.6746f, 1e-3f);
    finger.down = true;
    const float before = time.TimeScale();
    Frame();
    // Speeding up uses the same rule toward 1: from 0.6746 the gap is 0.3254, a twelfth of it is
    // 0.0271, and the scale becomes about 0.7017.
    EXPECT_NEAR(time.TimeScale(), before + (1.0f - before) / 12.0f, 1e-5f);
}

TEST_F(TimeDilationTest, AfterAWinOrALossTheGameSpeedsUpWhateverTheFingerDoes)
{
    for (const bool won : {true, false})
    {
        level->ResetToDefault();
        level->StartLevel();
        // With no finger down, sixty frames leave 0.8 × (11/12)^60, about 0.004, above the slow
        // speed, so the scale is near 0.204 before the level ends.
        for (int n = 0; n < 60; ++n)
            Frame();
        ASSERT_LT(time.TimeScale(), 0.25f);
        won ? level->CompleteLevel() : level->LoseLevel();
        // The finger is still up here, so during play the scale would stay at 0.2. Sixty frames
        // toward 1 bring it to about 0.996.
        for (int n = 0; n < 60; ++n)
            Frame();
        EXPECT_GT(time.TimeScale(), 0.99f) << (won ? "won" : "lost");
    }
    level->ResetToDefault();
    // The climb stopped just short of 1, so one more easing step in either direction would break
    // the exact comparison below.
    const float atRest = time.TimeScale();
    Frame();
    EXPECT_EQ(time.TimeScale(), atRest) << "the start area leaves the speed alone";
}

TEST_F(TimeDilationTest, TheResumeRampRunsOnRealTimeAndPausingAgainCancelsIt)
{
    level->StartLevel();
    // A held finger makes the dilation aim for 1, so the zero that follows can only come from the
    // pause.
    finger.down = true;
    pause->SetPause();
    EXPECT_EQ(time.TimeScale(), 0.0f);
    Frame();
    EXPECT_EQ(time.TimeScale(), 0.0f) << "the dilation does not wake a paused game";

    pause->SetUnpause();
    // 0.05 s at 1/60 s a frame gives three equal steps. The ramp starts at scale 0, where scaled
    // time stands still, so it can advance only on real time.
    const float ramp[] = {1.0f / 3, 2.0f / 3, 1.0f};
    for (float expected : ramp)
    {
        Frame();
        EXPECT_NEAR(time.TimeScale(), expected, 1e-5f);
        EXPECT_TRUE(pause->IsPaused());
    }
    Frame();
    EXPECT_FALSE(pause->IsPaused()) << "the pause ends one frame after the ramp's last step";

    pause->SetPause();
    pause->SetUnpause();
    // One frame takes the new ramp to a third, so the second pause interrupts it midway.
    Frame();
    pause->SetPause();
    EXPECT_EQ(time.TimeScale(), 0.0f);
    EXPECT_FALSE(pause->IsResuming());
    // Ten frames are more than three times the ramp's length; a ramp still alive would have
    // reached 1 by then.
    for (int n = 0; n < 10; ++n)
        Frame();
    EXPECT_EQ(time.TimeScale(), 0.0f) << "the cancelled ramp does not go on";
    EXPECT_TRUE(pause->IsPaused());
}

// The faults of several writers: a ramp or an advertisement's end must not wake a game another owner
// still holds frozen.
TEST_F(TimeDilationTest, ARampEndsAtWhatTheOfferAndAnAdvertisementAllow)
{
    level->StartLevel();
    finger.down = true;
    // The offer freezes the game first, and the pause then adds a second, independent hold on the
    // same scale.
    chance->TryGiveChance();
    pause->SetPause();
    pause->SetUnpause();
    // Long enough for the three ramp steps and the frame that ends the pause, which leaves the
    // offer as the one holding the scale at zero.
    for (int n = 0; n < 10; ++n)
        Frame();
    EXPECT_FALSE(pause->IsPaused());
    EXPECT_EQ(time.TimeScale(), 0.0f) << "the offer is still open";

    // The advertisement is showing before the offer closes, so the freeze passes from one to the
    // other without a gap.
    ads.showing = true;
    chance->UseSecondChance();
    EXPECT_EQ(time.TimeScale(), 0.0f) << "the advertisement still plays";
    ads.showing = false;
    // Flipping the switch notifies nobody; the end of the advertisement is noticed during the next
    // frame. The scale then returns to exactly 1 because the held finger kept the dilation there.
    Frame();
    EXPECT_EQ(time.TimeScale(), 1.0f);
}

TEST_F(TimeDilationTest, LosingFocusPausesOnlyDuringPlay)
{
    auto& view = scene.CreateObject("Pause").AddComponent<PauseView>();
    view.Construct(*level, *pause);
    view.OnApplicationFocus(false);
    EXPECT_FALSE(pause->IsPaused()) << "the start area has nothing to protect";
    level->StartLevel();
    // Gaining focus during play must not pause, so the pause checked below comes from the loss
    // alone.
    view.OnApplicationFocus(true);
    EXPECT_FALSE(pause->IsPaused());
    view.OnApplicationFocus(false);
    EXPECT_TRUE(pause->IsPaused());
    EXPECT_EQ(time.TimeScale(), 0.0f);
}

} // namespace
} // namespace Veltmoor
