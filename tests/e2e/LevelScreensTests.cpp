// The level's screens over the shipped scene, driven by presses as a player gives them: the start area,
// the second chance, the lose screen with its way back under the black screen, and the win sequence with
// its touch to the next level.
#include "content/screens/GoldCounter.h"
#include "content/screens/LevelEnd.h"
#include "content/screens/SecondChance.h"
#include "content/screens/StartArea.h"
#include "content/screens/Upgrades.h"
#include "game/economy/CurrenciesVault.h"
#include "game/economy/GoldHolder.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/events/GoldBonusEvent.h"
#include "game/level/flow/LevelBlackscreenView.h"
#include "game/level/flow/SecondChance.h"
#include "game/level/flow/WinGameView.h"
#include "platform/time/Time.h"
#include "tests/e2e/GameLaunch.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>

namespace Veltmoor
{
using Testing::Launch;

namespace
{
struct Counter
{
    int n = 0;
    void Count() { ++n; }
};

/// Runs frames until `done` holds or `limit` frames have passed; true when it held.
template <typename F> bool RunUntil(Launch& run, F done, int limit = 600)
{
    for (int i = 0; i < limit && !done(); ++i)
        run.Frames(1);
    return done();
}
} // namespace

TEST(StartArea, APressOnAPanelLeavesTheLevelWaitingAndATouchOnThePlayfieldStartsIt)
{
    Platform::Testing::TempDir saves;
    Testing::SkipTutorial(saves.Path()); // a returning player: the start area shows everything
    Launch run(saves.Path());
    ASSERT_TRUE(run.Press(std::string(Screens::Upgrades::PanelPath) + "/Tabs/Firepower"));
    EXPECT_EQ(run.CurrentLevel().LevelState(), LevelState::Prepare);
    ASSERT_TRUE(run.Press(Screens::StartArea::TouchPath));
    EXPECT_EQ(run.CurrentLevel().LevelState(), LevelState::Game);
    EXPECT_FALSE(run.Press(Screens::StartArea::TouchPath)) << "the start area leaves with the start";
}

TEST(StartArea, StartsOncePerResetSoABossIsAnnouncedOnce)
{
    Platform::Testing::TempDir saves;
    Launch run(saves.Path());
    Level& level = run.CurrentLevel();
    for (int won = 0; won < 4; ++won)
    {
        ASSERT_TRUE(run.Press(Screens::StartArea::TouchPath)) << "level " << level.CurrentLevel();
        ASSERT_EQ(level.LevelState(), LevelState::Game);
        level.CompleteLevel();
        level.ResetToDefault();
        run.Frames(1);
    }
    Counter announced;
    const Platform::Connection watch = level.OnBossPreparing().Connect<&Counter::Count>(&announced);
    EXPECT_TRUE(run.Press(Screens::StartArea::TouchPath));
    EXPECT_FALSE(run.Press(Screens::StartArea::TouchPath)) << "the boss level waits for its boss";
    EXPECT_EQ(level.CurrentLevel(), 5);
    EXPECT_EQ(announced.n, 1);
}

// A hit opens the offer over a frozen game; refusing plays the lose screen, whose button goes back to the
// start area under the black screen, with the attempt counted.
TEST(LevelScreens, ARefusedSecondChanceEndsOnTheStartAreaWithTheAttemptCounted)
{
    Platform::Testing::TempDir saves;
    Testing::SkipTutorial(saves.Path());
    Launch run(saves.Path());
    ASSERT_TRUE(run.Press(Screens::StartArea::TouchPath));
    SecondChance& chance = run.Game().Context().Container()->Resolve<SecondChance>();
    chance.TryGiveChance();
    run.Frames(30);
    EXPECT_TRUE(chance.IsActive());
    EXPECT_EQ(run.Scene().GetTime().TimeScale(), 0.0f) << "the game stands still under the offer";
    EXPECT_EQ(chance.Data().SecondChanceType(), SecondChanceType::Active) << "the window opened on real time";

    Counter resets;
    const Platform::Connection watch = run.CurrentLevel().OnLevelReseted().Connect<&Counter::Count>(&resets);
    ASSERT_TRUE(run.Press(Screens::SecondChance::RefusePath));
    ASSERT_TRUE(RunUntil(run, [&] { return run.CurrentLevel().LevelState() == LevelState::Lose; }));
    EXPECT_GT(run.Scene().GetTime().TimeScale(), 0.5f)
        << "no longer frozen: back toward full speed after the loss";
    ASSERT_TRUE(RunUntil(run, [&] { return run.Press(Screens::LevelEnd::TryAgainPath); }))
        << "the lose animation shows the button";
    EXPECT_EQ(run.CurrentLevel().LevelState(), LevelState::Lose) << "the black screen covers the reset first";
    run.Press(Screens::LevelEnd::TryAgainPath); // a second, impatient press
    ASSERT_TRUE(RunUntil(run, [&] { return run.CurrentLevel().LevelState() == LevelState::Prepare; }));
    run.Frames(60);
    EXPECT_EQ(resets.n, 1) << "one press ends the screen";
    EXPECT_EQ(run.CurrentLevel().Data().AttemptsOnLevel(), 1);
    auto* black = run.Scene().FindObjectOfType<LevelBlackscreenView>();
    ASSERT_TRUE(RunUntil(run, [&] { return !black->IsCovering(); }));
    EXPECT_TRUE(run.Press(Screens::StartArea::TouchPath)) << "the lost level can be played again";
    EXPECT_EQ(run.CurrentLevel().LevelState(), LevelState::Game);
}

// The win sequence ends in the Win state with the menus back; a touch then starts the next level at once,
// in the same scene.
TEST(LevelScreens, AWinPlaysItsSequenceAndATouchStartsTheNextLevel)
{
    Platform::Testing::TempDir saves;
    Testing::SkipTutorial(saves.Path()); // a returning player: the start area shows everything
    Launch run(saves.Path());
    ASSERT_TRUE(run.Press(Screens::StartArea::TouchPath));
    Level& level = run.CurrentLevel();
    Counter shown;
    const Platform::Connection watch = level.OnLevelWin().Connect<&Counter::Count>(&shown);
    level.CompleteLevel();
    EXPECT_FALSE(run.Press(Screens::LevelEnd::NextLevelPath)) << "no touch before the sequence ends";
    auto* win = run.Scene().FindObjectOfType<WinGameView>();
    ASSERT_TRUE(RunUntil(run, [&] { return win->IsWaitingForNextLevel(); }));
    EXPECT_EQ(level.LevelState(), LevelState::Win);
    EXPECT_EQ(shown.n, 1);
    run.Frames(30);
    EXPECT_NE(run.Scene().FindByPath(Screens::Upgrades::BuyButtonPath), nullptr) << "the upgrades are back";

    ASSERT_TRUE(run.Press(Screens::LevelEnd::NextLevelPath));
    EXPECT_EQ(&run.CurrentLevel(), &level) << "no reload between levels";
    EXPECT_EQ(level.LevelState(), LevelState::Game);
    EXPECT_EQ(level.CurrentLevel(), 2);
    EXPECT_EQ(shown.n, 1);
}

// A lost level that earned gold opens the gold offer before the lose menu; the offer's close, declined
// or paid for by an advertisement, brings the menu with its way back to the start area.
TEST(LevelScreens, TheLoseMenuFollowsTheGoldOfferWhetherItIsDeclinedOrPaid)
{
    for (const bool watch : {false, true})
    {
        SCOPED_TRACE(watch ? "paid" : "declined");
        Platform::Testing::TempDir saves;
        Testing::SkipTutorial(saves.Path()); // a new player's first level offers no second chance
        Platform::DesktopAdSettings quick;
        quick.initializeDelay = quick.loadDelay = std::chrono::milliseconds(1);
        quick.playDuration = std::chrono::milliseconds(50);
        quick.autoClose = true;
        Platform::DesktopRewardedAds sdk(quick);
        Launch run(saves.Path(), &sdk);
        ASSERT_TRUE(RunUntil(run, [&] { return sdk.IsLoaded(); }));
        Platform::Container& services = *run.Game().Context().Container();
        GoldHolder& gold = services.Resolve<GoldHolder>();
        CurrenciesVault& vault = services.Resolve<CurrenciesVault>();
        ASSERT_TRUE(run.Press(Screens::StartArea::TouchPath));
        EventsBus::Instance()->Notify(GoldBonusEvent());
        ASSERT_GT(gold.GoldOnLevel(), 0);
        services.Resolve<SecondChance>().TryGiveChance();
        ASSERT_TRUE(RunUntil(run, [&] { return run.Press(Screens::SecondChance::RefusePath); }));
        ASSERT_TRUE(RunUntil(run, [&] { return run.CurrentLevel().LevelState() == LevelState::Lose; }));
        const std::int64_t lost = vault.GetCurrency(CurrencyType::Gold);
        EXPECT_EQ(lost, gold.GoldOnLevel()) << "the lost level's gold is paid at the loss";

        ASSERT_TRUE(
            RunUntil(run, [&] { return run.Scene().FindByPath(Screens::GoldCounter::OfferGetPath); }));
        EXPECT_FALSE(run.Press(Screens::LevelEnd::TryAgainPath)) << "the menu waits for the offer";
        if (watch)
        {
            ASSERT_TRUE(run.Press(Screens::GoldCounter::OfferGetPath));
            ASSERT_TRUE(sdk.WaitUntilIdle(std::chrono::seconds(5)));
        }
        else
            ASSERT_TRUE(run.Press(Screens::GoldCounter::OfferDeclinePath));
        ASSERT_TRUE(RunUntil(run, [&] { return run.Press(Screens::LevelEnd::TryAgainPath); }))
            << "the lose menu never came back";
        EXPECT_EQ(vault.GetCurrency(CurrencyType::Gold), watch ? lost + gold.BonusAmount() : lost);
        ASSERT_TRUE(RunUntil(run, [&] { return run.CurrentLevel().LevelState() == LevelState::Prepare; }));
        EXPECT_EQ(run.CurrentLevel().Data().AttemptsOnLevel(), 1);
    }
}

} // namespace Veltmoor
