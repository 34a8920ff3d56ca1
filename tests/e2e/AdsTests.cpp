// Rewarded advertisements in the running game, on the desktop stand-in and its own thread: one service
// for every load of the scene, no answer for a requester that a reload took away, and the second
// chance's advertisement, which hands the frozen game back to the offer.
#include "content/screens/SecondChance.h"
#include "content/screens/StartArea.h"
#include "game/economy/CurrenciesVault.h"
#include "game/foundation/IAds.h"
#include "game/level/GameTimeScale.h"
#include "game/level/flow/SecondChance.h"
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
Platform::DesktopAdSettings QuickAds(Platform::AdMode mode = Platform::AdMode::Complete)
{
    Platform::DesktopAdSettings s;
    s.mode = mode;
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

/// Runs frames until `done` holds or `limit` frames have passed; true when it held.
template <typename F> bool RunUntil(Launch& run, F done, int limit = 600)
{
    for (int i = 0; i < limit && !done(); ++i)
        run.Frames(1);
    return done();
}

/// A tap on the start area, then a hit that opens the offer, run until its buttons answer.
void OpenTheOffer(Launch& run, SecondChance& chance)
{
    ASSERT_TRUE(run.Press(Screens::StartArea::TouchPath));
    chance.TryGiveChance();
    ASSERT_TRUE(RunUntil(run, [&] { return chance.Data().SecondChanceType() == SecondChanceType::Active; }));
}
} // namespace

TEST(GameRun, AdsOutliveAReloadAndDropTheAnswerOfAGoneRequester)
{
    Platform::Testing::TempDir saves;
    Testing::SkipTutorial(saves.Path()); // a new player's first level offers no second chance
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

// The advertisement hands back the time scale it found, the offer's frozen one, however it ended; only
// the continue that follows starts the game again. A rewarded one continues by itself; after one closed
// early the offer stays open for the life.
TEST(GameRun, TheSecondChancesAdvertisementLeavesTheGameFrozenUntilTheContinue)
{
    for (const Platform::AdMode mode : {Platform::AdMode::Complete, Platform::AdMode::CloseEarly})
    {
        SCOPED_TRACE(Platform::AdModeName(mode));
        Platform::Testing::TempDir saves;
        Testing::SkipTutorial(saves.Path()); // a new player's first level offers no second chance
        Platform::DesktopRewardedAds sdk(QuickAds(mode));
        Launch run(saves.Path(), &sdk);
        UntilIdle(run, sdk);
        ASSERT_TRUE(sdk.IsLoaded());
        Platform::Container& services = *run.Game().Context().Container();
        services.Resolve<CurrenciesVault>().AddCurrency(CurrencyType::Life, 1);
        SecondChance& chance = services.Resolve<SecondChance>();
        OpenTheOffer(run, chance);
        const Platform::Time& time = run.Scene().GetTime();

        ASSERT_TRUE(run.Press(Screens::SecondChance::WatchAdsPath));
        EXPECT_EQ(time.TimeScale(), 0.0f);
        UntilIdle(run, sdk);
        ASSERT_TRUE(chance.IsActive()) << "the window is still open or closing";
        EXPECT_EQ(time.TimeScale(), 0.0f) << "the advertisement restored a scale the offer never had";
        if (mode == Platform::AdMode::CloseEarly)
        {
            run.Frames(60);
            ASSERT_TRUE(chance.IsActive()) << "an unrewarded advertisement gives no second chance";
            EXPECT_EQ(time.TimeScale(), 0.0f);
            ASSERT_TRUE(run.Press(Screens::SecondChance::UseLifePath));
        }
        ASSERT_TRUE(RunUntil(run, [&] { return !chance.IsActive(); }));
        EXPECT_EQ(chance.Data().SecondChanceType(), SecondChanceType::SecondChanceUsed);
        EXPECT_EQ(run.CurrentLevel().LevelState(), LevelState::Game);
        EXPECT_GT(time.TimeScale(), 0.0f) << "the continue unfreezes the game (at the slow-motion speed)";
    }
}

// An offer whose advertisement window ran out fades the option away; the next offer in the same scene
// (the next level is played without a reload) must give it back, live.
TEST(GameRun, TheNextOfferGivesTheAdvertisementBackAfterAnEarlierWindowRanOut)
{
    Platform::Testing::TempDir saves;
    Testing::SkipTutorial(saves.Path()); // a new player's first level offers no second chance
    Platform::DesktopRewardedAds sdk(QuickAds());
    Launch run(saves.Path(), &sdk);
    UntilIdle(run, sdk);
    Platform::Container& services = *run.Game().Context().Container();
    services.Resolve<CurrenciesVault>().AddCurrency(CurrencyType::Life, 1);
    SecondChance& chance = services.Resolve<SecondChance>();
    OpenTheOffer(run, chance);
    ASSERT_TRUE(RunUntil(run, [&] { return !chance.Data().AdsChanceAvailable(); }));
    run.Frames(30); // the option fades out
    ASSERT_TRUE(run.Press(Screens::SecondChance::UseLifePath));
    ASSERT_TRUE(RunUntil(run, [&] { return !chance.IsActive(); }));

    Level& level = run.CurrentLevel();
    level.CompleteLevel();
    level.ResetToDefault();
    run.Frames(1);
    OpenTheOffer(run, chance);
    ASSERT_EQ(level.CurrentLevel(), 2);
    ASSERT_TRUE(chance.Data().AdsChanceAvailable());
    ASSERT_TRUE(run.Press(Screens::SecondChance::WatchAdsPath));
    UntilIdle(run, sdk);
    EXPECT_TRUE(RunUntil(run, [&] { return !chance.IsActive(); })) << "the press found the option dead";
    EXPECT_EQ(level.LevelState(), LevelState::Game);
    EXPECT_EQ(services.Resolve<CurrenciesVault>().GetCurrency(CurrencyType::Life), 0);
}

} // namespace Veltmoor
