// The timed reward case and the daily VIP reward across launches of the game, with the boot clock moved
// between them as time away: the case's countdown carries over, a ready case opens to a prize through
// the screen's buttons, and a daily reward collected just before quitting is not paid again.
#include "content/screens/OfflineRevenue.h"
#include "content/screens/RewardCase.h"
#include "content/screens/Vip.h"
#include "game/economy/CurrenciesVault.h"
#include "game/foundation/Loader.h"
#include "game/foundation/Saver.h"
#include "game/rewards/RewardCaseHolderView.h"
#include "game/rewards/RewardCaseView.h"
#include "game/rewards/Subscription.h"
#include "game/store/RewardCaseHolder.h"
#include "game/store/RewardTimerData.h"
#include "platform/ui/UiText.h"
#include "tests/e2e/GameLaunch.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace Veltmoor
{
using Testing::Launch;

namespace
{
// Plays the game over a save folder and a boot clock that the test moves by hand, so what one
// launch leaves on disk is what the next one starts from. Where a test restarts the game, each
// launch has its own block, whose end closes it before the clock moves or the next one opens.
// Starting states are written to the save files before a launch, because it reads them while
// loading. Inside a launch, presses drive the screens, and waits run frame by frame until the view
// reports that it is ready.
template <typename F> bool RunUntil(Launch& run, F done, int limit = 600)
{
    for (int i = 0; i < limit && !done(); ++i)
        run.Frames(1);
    // One last look after the loop lets a change made by the final frame count.
    return done();
}

// A player on `level`'s main screen, past the tutorial.
void SaveLevel(const std::filesystem::path& saves, int level)
{
    // This creates the folder if need be, so it comes before the folder is opened below.
    Testing::SkipTutorial(saves);
    const Platform::DataFolder folder = *Platform::DataFolder::Open(saves);
    Saver::WriteEncoded(folder, SaveLoadSettings("Level"),
                        "{\"Level\":" + std::to_string(level) + ",\"AttemptsOnLevel\":0}");
}

std::string TimerText(Launch& run)
{
    auto* text = run.Scene().FindByPath(std::string(Screens::RewardCase::OpenPath) + "/Timer");
    return text ? text->GetComponent<Platform::UiText>()->Text() : "";
}

// The boot clock starts hours in, so the first launch also offers pay for time away, whose card covers the
// main screen until taken.
void TakeTimeAwayPay(Launch& run)
{
    // The result is ignored on purpose: with no card on the screen the press does nothing, and the
    // caller can go on.
    run.Press(Screens::OfflineRevenue::TakePath);
    run.Frames(2);
}

class RewardCaseRun : public ::testing::Test
{
protected:
    Platform::Testing::TempDir saves;
    // Two hours past the clock's starting point. Launches hold a reference to this clock, so it
    // belongs to the fixture, which outlives them, and time moved between two launches is seen by
    // the second.
    Platform::FakeBootClock clock{Platform::FakeBootClock::AfterBootMs + 7'200'000};
};

TEST_F(RewardCaseRun, ACaseOpensToAPrizeAndOneTenMinutesFromReadyIsReadyAfterSixHundredSeconds)
{
    SaveLevel(saves.Path(), 3);
    {
        Launch run(saves.Path(), nullptr, &clock);
        auto& holder = run.Game().Context().Container()->Resolve<RewardCaseHolder>();
        ASSERT_TRUE(holder.IsCaseAvailable());
        run.Frames(2);
        TakeTimeAwayPay(run);
        EXPECT_EQ(TimerText(run), "Open!") << "a fresh install's case is ready at once";
        auto& vault = run.Game().Context().Container()->Resolve<CurrenciesVault>();
        // The prize may be any of several kinds, so the three currencies are summed and a rise in
        // whichever was paid shows. Prizes that are not currency are recognised by their type in
        // the check below.
        const auto purse = [&]
        {
            return vault.GetCurrency(CurrencyType::Gold) + vault.GetCurrency(CurrencyType::Crystals) +
                   vault.GetCurrency(CurrencyType::Life);
        };
        // Read after the pay for time away has been taken, so that pay cannot pass for the prize.
        const int before = purse();
        ASSERT_TRUE(run.Press(Screens::RewardCase::OpenPath));
        auto* view = run.Scene().FindObjectOfType<RewardCaseHolderView>();
        ASSERT_TRUE(view && view->CurrentCase());
        // The case is not ready for a touch as soon as it appears, so the press waits until the
        // view accepts one.
        ASSERT_TRUE(RunUntil(run, [&] { return view->CurrentCase()->CanOpen(); }));
        ASSERT_TRUE(run.Press(Screens::RewardCase::CasePath));
        ASSERT_TRUE(RunUntil(run, [&] { return view->CurrentCase()->ButtonsUsable(); }));
        EXPECT_TRUE(purse() > before || holder.LastRewardType() == RewardCaseType::TripleShot ||
                    holder.LastRewardType() == RewardCaseType::SecondTurret ||
                    holder.LastRewardType() == RewardCaseType::SmallCannon)
            << "the prize is granted when the case opens";
        // Just under an hour: opening the case started a new countdown of 3600 seconds.
        EXPECT_EQ(TimerText(run), "59:59");
        ASSERT_TRUE(run.Press(Screens::RewardCase::ClosePath));
        ASSERT_TRUE(RunUntil(run, [&] { return !view->CurrentCase(); }));
    }
    // Away until ten minutes are left; the quit saved the countdown.
    clock.Advance(3000'000);
    {
        Launch run(saves.Path(), nullptr, &clock);
        auto& holder = run.Game().Context().Container()->Resolve<RewardCaseHolder>();
        // 3600 seconds less the 3000 spent away leaves 600. The tolerance covers the moments the
        // first launch still ran after the countdown began.
        EXPECT_NEAR(holder.ChestTimer(), 600, 2);
        EXPECT_FALSE(holder.IsOpened());
        EXPECT_FALSE(run.Press(Screens::RewardCase::CasePath));
    }
    clock.Advance(600'000);
    {
        Launch run(saves.Path(), nullptr, &clock);
        run.Frames(2);
        // Despite its name, this tells that the countdown has run out: it was false with 600
        // seconds left and is true now that they have passed.
        EXPECT_TRUE(run.Game().Context().Container()->Resolve<RewardCaseHolder>().IsOpened());
        EXPECT_EQ(TimerText(run), "Open!");
    }
}

TEST_F(RewardCaseRun, ADailyVipRewardCollectedRightBeforeQuittingIsNotPaidAgain)
{
    SaveLevel(saves.Path(), 3);
    {
        // The previous period ran out long ago.
        const Platform::DataFolder folder = *Platform::DataFolder::Open(saves.Path());
        RewardTimerData ended;
        // The first value is a moment on the boot clock in seconds, the second the seconds left
        // then: nothing remained at second 1, and the clock now stands hours later.
        ended.SetLastTime(1, 0);
        Saver::SaveWithCrypto(folder, ended, SaveLoadSettings("Subscription"));
    }
    // Kept outside both launches to carry the first one's balance to the second.
    int crystals = 0;
    {
        Launch run(saves.Path(), nullptr, &clock);
        auto& vip = run.Game().Context().Container()->Resolve<Subscription>();
        run.Frames(2);
        TakeTimeAwayPay(run);
        ASSERT_TRUE(vip.DailySubscriptionBonus().IsTimerEnded());
        ASSERT_TRUE(run.Press(Screens::Vip::OpenPath));
        // Press has already run a frame, so the payment is in this balance. The launch closes
        // right after, with no further frames in which a later save could happen.
        crystals =
            run.Game().Context().Container()->Resolve<CurrenciesVault>().GetCurrency(CurrencyType::Crystals);
        EXPECT_GT(crystals, 0);
    }
    {
        // The clock has not moved, so a reward that is due here would mean the collection was not
        // kept.
        Launch run(saves.Path(), nullptr, &clock);
        auto& vip = run.Game().Context().Container()->Resolve<Subscription>();
        run.Frames(30);
        EXPECT_FALSE(vip.DailySubscriptionBonus().IsTimerEnded());
        // Whether the button responds does not matter; only the balance decides.
        run.Press(Screens::Vip::OpenPath);
        EXPECT_EQ(
            run.Game().Context().Container()->Resolve<CurrenciesVault>().GetCurrency(CurrencyType::Crystals),
            crystals);
    }
}

TEST_F(RewardCaseRun, GoingToTheBackgroundSavesBothCountdownsAtOnce)
{
    SaveLevel(saves.Path(), 3);
    const Platform::DataFolder folder = *Platform::DataFolder::Open(saves.Path());
    RewardTimerData tenMinutes;
    // The saved moment is the present one, in seconds, so the launch finds no time to deduct and
    // starts from the full 600.
    tenMinutes.SetLastTime(static_cast<double>(clock.ElapsedRealtimeMs() / 1000), 600);
    Saver::SaveWithCrypto(folder, tenMinutes, SaveLoadSettings("RewardCase"));
    Launch run(saves.Path(), nullptr, &clock);
    run.Frames(120); // two seconds: short of any periodic save
    // Each call reads the file again, so it sees what has been written and not what the running
    // game holds in memory.
    const auto saved = [&](const char* file)
    { return Loader::LoadWithCrypto<RewardTimerData>(folder, SaveLoadSettings(file)).LastTimer(); };
    const float vipBefore = saved("Subscription");
    // Still 600 after two seconds of play, which shows that nothing has saved the countdown yet.
    // Without this check, the 598 below could come from an earlier save.
    EXPECT_FLOAT_EQ(saved("RewardCase"), 600);
    // The launch is still open here, so the new values come from the pause and not from closing
    // the game.
    run.Scene().NotifyPause(true);
    EXPECT_NEAR(saved("RewardCase"), 598, 0.1);
    // The test does not set this countdown's start, so it is measured against the earlier reading:
    // two seconds less.
    EXPECT_NEAR(saved("Subscription"), vipBefore - 2, 0.25);
}

} // namespace
} // namespace Veltmoor
