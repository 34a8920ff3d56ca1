// Rewarded advertisements in the running game, on the desktop stand-in and its own thread: one service
// for every load of the scene, and no answer for a requester that a reload took away.
#include "game/foundation/IAds.h"
#include "game/level/GameTimeScale.h"
#include "game/store/Ads.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "tests/e2e/GameLaunch.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace Veltmoor
{
using Testing::Launch;

namespace
{
Platform::DesktopAdSettings QuickAds()
{
    Platform::DesktopAdSettings s;
    s.initializeDelay = std::chrono::milliseconds(1);
    s.loadDelay = std::chrono::milliseconds(1);
    s.playDuration = std::chrono::milliseconds(150);
    s.autoClose = true;
    return s;
}

void UntilIdle(Launch& run, Platform::DesktopRewardedAds& ads)
{
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(ads.WaitUntilIdle(std::chrono::seconds(5)));
        run.Frames(2);
    }
}
} // namespace

TEST(GameRun, AdsOutliveAReloadAndDropTheAnswerOfAGoneRequester)
{
    Platform::Testing::TempDir saves;
    Platform::DesktopRewardedAds sdk(QuickAds());
    Launch run(saves.Path(), &sdk);
    UntilIdle(run, sdk);
    ASSERT_TRUE(sdk.IsLoaded());
    IAds& before = run.Game().Context().Container()->Resolve<IAds>();
    EXPECT_EQ(&before, static_cast<IAds*>(Ads::Instance()));

    std::vector<bool> answers;
    Platform::GameObject& offer = run.Scene().CreateObject("Offer of the old load");
    // The game runs slowed down (as with the finger lifted); the advertisement freezes it whatever it ran at.
    run.Game().Context().Container()->Resolve<GameTimeScale>().SetRunningScale(0.5f);
    run.Frames(1);
    ASSERT_EQ(run.Scene().GetTime().TimeScale(), 0.5f);
    before.LoadRewardAd(
        offer, [&](bool rewarded) { answers.push_back(rewarded); }, "gold");
    EXPECT_EQ(run.Scene().GetTime().TimeScale(), 0.0f);
    run.CurrentLevel().Restart();
    run.Frames(2); // the reload, well before the advertisement ends
    UntilIdle(run, sdk);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(run.Scene().GetTime().TimeScale(), 1.0f)
        << "once the advertisement is over the reloaded scene runs at the speed its own owner allows";

    IAds& after = run.Game().Context().Container()->Resolve<IAds>();
    EXPECT_EQ(&after, &before);
    ASSERT_TRUE(sdk.IsLoaded()) << "the next advertisement was loaded after the close";
    Platform::GameObject& next = run.Scene().CreateObject("Offer of the new load");
    after.LoadRewardAd(
        next, [&](bool rewarded) { answers.push_back(rewarded); }, "gold");
    UntilIdle(run, sdk);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

} // namespace Veltmoor
