// Time away in the whole game scene, launches sharing one boot clock: an hour away brings the card with
// the capped revenue and its take pays the purse; a reboot of the machine forfeits the time; idling on the
// main screen turns the next touch into the offer instead of a level start.
#include "content/screens/OfflineRevenue.h"
#include "content/screens/StartArea.h"
#include "game/economy/CurrenciesVault.h"
#include "game/economy/offline/OfflineTimer.h"
#include "game/economy/offline/OfflineTimerSettings.h"
#include "game/foundation/Saver.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiText.h"
#include "tests/e2e/GameLaunch.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Veltmoor
{
using Testing::Launch;

namespace
{
constexpr std::int64_t Hour = 3'600'000;
constexpr float RatePerMinute = 2.0f; // the shipped gold row 1

class OfflineRevenueRun : public ::testing::Test
{
protected:
    OfflineRevenueRun()
    {
        // A returning player on level 2, where the pay for time away opens.
        Testing::SkipTutorial(saves.Path());
        Saver::WriteEncoded(*Platform::DataFolder::Open(saves.Path()), SaveLoadSettings("Level"),
                            "{\"Level\":2,\"AttemptsOnLevel\":0}");
    }

    static OfflineTimer& Timer(Launch& run) { return *run.Scene().FindObjectOfType<OfflineTimer>(); }
    static int Gold(Launch& run)
    {
        return run.Game().Context().Container()->Resolve<CurrenciesVault>().GetCurrency(CurrencyType::Gold);
    }
    static bool CardShown(Launch& run)
    {
        const Platform::GameObject* card = run.Scene().FindByPath(Screens::OfflineRevenue::TakePath);
        return card && card->ActiveInHierarchy();
    }
    /// What any absence past the cap pays on the first offline-revenue level, whose gold row pays
    /// RatePerMinute.
    static int Capped(Launch& run)
    {
        const auto& settings = run.Game().Context().Container()->Resolve<OfflineTimerSettings>();
        return static_cast<int>(std::ceil(RatePerMinute * static_cast<float>(settings.maxOfflineMin)));
    }

    Platform::Testing::TempDir saves;
    Platform::FakeBootClock clock;
};

TEST_F(OfflineRevenueRun, AnHourAwayShowsTheCappedRevenueAndTheTakePaysIt)
{
    {
        Launch first(saves.Path(), nullptr, &clock);
        first.Frames(10);
        EXPECT_FALSE(CardShown(first)) << "no time away yet";
    }
    clock.Advance(Hour);
    Launch back(saves.Path(), nullptr, &clock);
    back.Frames(2);
    ASSERT_TRUE(CardShown(back));
    const int capped = Capped(back);
    EXPECT_EQ(Timer(back).OfferedRevenue(), capped) << "an hour reaches past the cap";
    const auto* amount = back.Scene().FindByPath(Screens::OfflineRevenue::AmountPath);
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->GetComponent<Platform::UiText>()->Text(), std::to_string(capped));
    const int before = Gold(back);
    ASSERT_TRUE(back.Press(Screens::OfflineRevenue::TakePath));
    back.Frames(1);
    EXPECT_EQ(Gold(back), before + capped);
    EXPECT_FALSE(CardShown(back));
    EXPECT_EQ(back.CurrentLevel().LevelState(), LevelState::Prepare) << "taking the pay starts no level";
}

TEST_F(OfflineRevenueRun, ARebootForfeitsThePendingTime)
{
    {
        Launch first(saves.Path(), nullptr, &clock);
        first.Frames(2);
        clock.Advance(10 * Hour);
    }
    clock.Reboot();
    clock.Advance(20 * 60'000);
    {
        Launch back(saves.Path(), nullptr, &clock);
        back.Frames(2);
        EXPECT_FALSE(CardShown(back)) << "the clock restarted below the saved moment";
    }
    // That launch's quit saved the restarted clock: from there an absence counts again.
    clock.Advance(Hour);
    Launch later(saves.Path(), nullptr, &clock);
    later.Frames(2);
    EXPECT_TRUE(CardShown(later));
}

TEST_F(OfflineRevenueRun, AfterIdlingTheFirstTouchBringsTheOfferInsteadOfALevel)
{
    Launch run(saves.Path(), nullptr, &clock);
    const float idle = run.Game().Context().Container()->Resolve<OfflineTimerSettings>().minIdleTime;
    run.Frames(static_cast<int>(idle * 60.0f) + 30);
    ASSERT_TRUE(Timer(run).IsIdle());
    clock.Advance(5 * 60'000);
    ASSERT_TRUE(run.Press(Screens::StartArea::TouchPath));
    run.Frames(1);
    EXPECT_EQ(run.CurrentLevel().LevelState(), LevelState::Prepare) << "the touch ended the idling only";
    EXPECT_FALSE(Timer(run).IsIdle());
    ASSERT_TRUE(CardShown(run));
    EXPECT_EQ(Timer(run).OfferedRevenue(), static_cast<int>(5 * RatePerMinute)) << "five minutes";
    ASSERT_TRUE(run.Press(Screens::OfflineRevenue::TakePath));
    run.Frames(1);
    ASSERT_TRUE(run.Press(Screens::StartArea::TouchPath));
    run.Frames(5);
    EXPECT_NE(run.CurrentLevel().LevelState(), LevelState::Prepare) << "the next touch starts the level";
}

} // namespace
} // namespace Veltmoor
