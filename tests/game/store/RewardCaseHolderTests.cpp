// The timed reward case: when it is offered, which prize a draw gives and what it grants, the countdown
// across quitting and reboots, and a prize table that can give nothing.
#include "game/balance/BulletsPerSecondProvider.h"
#include "game/balance/DropChanceProvider.h"
#include "game/balance/FirepowerProvider.h"
#include "game/balance/GoldProvider.h"
#include "game/balance/LevelProvider.h"
#include "game/economy/CurrenciesVault.h"
#include "game/economy/OfflineRevenue.h"
#include "game/economy/Upgrades.h"
#include "game/economy/boosters/Boosters.h"
#include "game/foundation/Loader.h"
#include "game/foundation/Saver.h"
#include "game/foundation/SingletonHome.h"
#include "game/level/Level.h"
#include "game/level/LevelSettings.h"
#include "game/store/RewardCaseHolder.h"
#include "game/store/RewardCaseSettings.h"
#include "platform/device/FakeBootClock.h"
#include "platform/scene/Scene.h"
#include "platform/sdk/RecordingAnalytics.h"
#include "platform/time/Time.h"
#include "tests/game/economy/boosters/StandaloneBoosters.h"
#include "tests/game/foundation/ScriptedRandom.h"
#include "tests/game/foundation/TempDataFolder.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Veltmoor
{
namespace
{

// Only the id and the last column vary. The columns between are fixed filler, so a gold prize
// depends on nothing but the revenue per minute given here.
SheetEntry GoldRow(int id, const std::string& offlineRevenuePerMinute)
{
    return {std::to_string(id),     "50", "50", "0", "0", "0", "0", "0", "0", "2", "60", "100", "100",
            offlineRevenuePerMinute};
}

// The folder, clock, scripted random source and tables last for the whole test, while `Build`
// recreates the game objects over them. A second `Build` therefore stands for quitting and
// starting the game again.
class RewardCaseHolderTest : public ::testing::Test
{
protected:
    // Fills the tables and settings but creates no game object, so a test can still change the
    // saved level, the saved countdown or the prize table before it calls `Build`.
    RewardCaseHolderTest()
    {
        std::vector<SheetEntry> levels;
        // Crystals 10 × the level, so the row a crystal prize reads shows in its amount.
        for (int id = 1; id <= 30; ++id)
            levels.push_back({std::to_string(id), "10", "3", id % 5 == 0 ? "400" : "0", "10", "20", "40",
                              "80", "70", "30", "0", "0", "5", std::to_string(10 * id)});
        levelRows.Import(levels);
        SetOfflineRevenue("2.5");
        upgradesSettings.saveLoadSettings = SaveLoadSettings("Upgrades");
        upgradesSettings.bulletsPerSecondSettings.upgradeType = UpgradeType::BulletsPerSecond;
        upgradesSettings.firepowerSettings.upgradeType = UpgradeType::Firepower;
        upgradesSettings.goldDropSettings.upgradeType = UpgradeType::GoldDrop;
        upgradesSettings.offlineRevenueSettings.upgradeType = UpgradeType::OfflineRevenue;
        firepowerRows.Import({{"1", "10", "100"}});
        bulletRows.Import({{"1", "4", "50"}});
        // Eight draws: 0…2 gold, 3…4 crystals, 5…6 two lives, 7 a triple shot (the weighted walk gives
        // the first entry one draw more and the last one draw less).
        chances.Import({{"Gold", "2"}, {"Gems", "2"}, {"TwoLife", "2"}, {"TripleShot", "2"}});
    }

    // Gives all three rows the same rate, so the row in use makes no difference. Importing again
    // replaces the earlier rows: the amounts test goes from 2.5 to 2.51 and back.
    void SetOfflineRevenue(const std::string& perMinute)
    {
        goldRows.Import({GoldRow(1, perMinute), GoldRow(2, perMinute), GoldRow(3, perMinute)});
    }
    // Writes the saved level file directly. The number takes effect at the next `Build`, whose new
    // `Level` reads the folder.
    void SaveLevel(int number)
    {
        Saver::WriteEncoded(temp.Folder(), levelSettings.SaveLoadSettings(),
                            "{\"Level\":" + std::to_string(number) + ",\"AttemptsOnLevel\":0}");
    }
    // Saves what a running holder would leave behind: the seconds left together with the boot
    // clock's reading at that moment. On the next start the two give the time that has passed
    // since.
    void SaveCountdown(float secondsLeft)
    {
        RewardTimerData data;
        // The clock counts milliseconds and the record keeps seconds: 3,600,000 ms is stored as
        // 3600.
        data.SetLastTime(static_cast<double>(clock.ElapsedRealtimeMs() / 1000), secondsLeft);
        Saver::SaveWithCrypto(temp.Folder(), data, settings.SaveLoad());
    }
    // Starts the game objects over the current folder and clock. The returned reference, and any
    // kept from an earlier call, is dead after the next `Build`.
    RewardCaseHolder& Build()
    {
        // The holder goes first because it refers to the level, vault and offline revenue that are
        // replaced below.
        holder.reset();
        level = std::make_unique<Level>(levelSettings, levelRows, temp.Folder(), analytics, scene);
        vault = std::make_unique<CurrenciesVault>(vaultSettings, temp.Folder());
        upgrades = std::make_unique<Upgrades>(upgradesSettings, bulletRows, firepowerRows, goldRows, *vault,
                                              temp.Folder());
        offline = std::make_unique<OfflineRevenue>(*upgrades, upgradesSettings, goldRows);
        offline->Initialize();
        holder = std::make_unique<RewardCaseHolder>(settings, *level, *vault, boosters, *offline, levelRows,
                                                    *table, temp.Folder(), clock, random, scene);
        return *holder;
    }
    // Advances the time and ticks the holder alone. The scene's own updates are not run, so the
    // countdown moves just by these calls.
    void Frame(float seconds)
    {
        time.BeginFrame(seconds);
        holder->Tick();
    }

    Platform::Time time;
    Platform::Scene scene{time};
    SingletonHome home{scene};
    Testing::TempDataFolder temp;
    Platform::FakeBootClock clock;
    Platform::RecordingAnalytics analytics;
    Testing::ScriptedRandom random;
    LevelProvider levelRows;
    LevelSettings levelSettings{SaveLoadSettings("Level")};
    GoldProvider goldRows;
    FirepowerProvider firepowerRows;
    BulletsPerSecondProvider bulletRows;
    UpgradesSettings upgradesSettings;
    CurrenciesVaultSettings vaultSettings{SaveLoadSettings("Currencies")};
    DropChanceProvider chances{BalanceSheet::RewardChest};
    // A pointer, so that a test can put another prize table in place before `Build` passes it to
    // the holder.
    const DropChanceProvider* table = &chances;
    Testing::StandaloneBoosters standalone{temp.Folder(), scene};
    // `Build` does not recreate the boosters, so their counts carry over from one case to the next
    // within a test.
    Boosters& boosters = standalone.boosters;
    // A full countdown of 600 seconds, at least 5 seconds between saves while it runs, and a
    // minimum level of 3.
    RewardCaseSettings settings{SaveLoadSettings("RewardCase"), 600, 5, 3};
    // Declared in the order they depend on each other. Destruction runs backwards, so the holder
    // goes before the objects it refers to.
    std::unique_ptr<Level> level;
    std::unique_ptr<CurrenciesVault> vault;
    std::unique_ptr<Upgrades> upgrades;
    std::unique_ptr<OfflineRevenue> offline;
    std::unique_ptr<RewardCaseHolder> holder;
};

TEST_F(RewardCaseHolderTest, OfferedOnceTheNextLevelPassesTheMinimumRecheckedWhenALevelIsRewarded)
{
    // minLevelForCase 3: level 2's main screen (next level 3) has no case; the win of level 2 makes the
    // next level 4, and from level 3's main screen on the case is there.
    SaveLevel(2);
    RewardCaseHolder& h = Build();
    EXPECT_FALSE(h.IsCaseAvailable());
    Frame(1);
    EXPECT_FLOAT_EQ(h.ChestTimer(), 0) << "a countdown not offered does not run";
    // The same holder is asked again without a `Build`, so it has to notice the win by itself.
    level->StartLevel();
    level->CompleteLevel();
    EXPECT_TRUE(h.IsCaseAvailable());

    // Here the answer comes from the saved level at start-up: level 3 has next level 4, which
    // passes the minimum of 3, and level 1 has next level 2, which does not.
    SaveLevel(3);
    EXPECT_TRUE(Build().IsCaseAvailable());
    SaveLevel(1);
    EXPECT_FALSE(Build().IsCaseAvailable());
}

TEST_F(RewardCaseHolderTest, ADrawPicksThePrizeThatIsGrantedShownAndStartsTheCountdownAgain)
{
    // The draws sit on the edges of the table's ranges: 0 and 2 are the first and last gold draws,
    // 3 the first for crystals, 6 the last for lives. `shown` is the amount announced to
    // listeners; the other numbers are what the purse and the boosters gain.
    struct Case
    {
        int draw;
        RewardCaseType kind;
        int gold, crystals, lives, tripleShots, shown;
    };
    // Level 12: the crystals of the latest boss level, 10 (100); offline revenue 2.5 a minute: 75 gold.
    const Case cases[] = {{0, RewardCaseType::Gold, 75, 0, 0, 0, 75},
                          {2, RewardCaseType::Gold, 75, 0, 0, 0, 75},
                          {3, RewardCaseType::Gems, 0, 100, 0, 0, 100},
                          {6, RewardCaseType::TwoLife, 0, 0, 2, 0, 2},
                          {7, RewardCaseType::TripleShot, 0, 0, 0, 1, 1}};
    SaveLevel(12);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.draw);
        RewardCaseHolder& h = Build();
        // Balances are read before the draw and compared as differences, because grants from
        // earlier cases may still be there.
        const int gold = vault->GetCurrency(CurrencyType::Gold);
        const int crystals = vault->GetCurrency(CurrencyType::Crystals);
        const int lives = vault->GetCurrency(CurrencyType::Life);
        const int tripleShots = boosters.GetBooster(BonusType::TripleShot);
        std::vector<RewardCaseData> shown;
        // The connection keeps the address of `note`, so the functor is a named local declared
        // before `told`, and is destroyed after it.
        auto note = [&shown](const RewardCaseData& prize) { shown.push_back(prize); };
        Platform::Connection told =
            h.OnRewardAdded().Connect(Platform::Event<const RewardCaseData&>::Handler::BindFunctor(&note));
        random.Push(c.draw);
        const std::optional<RewardCaseData> prize = h.AddReward();
        // Stops here if there is no prize, since the next line dereferences it.
        ASSERT_TRUE(prize.has_value());
        EXPECT_EQ(prize->RewardCaseType(), c.kind);
        EXPECT_EQ(h.LastRewardType(), c.kind);
        EXPECT_EQ(vault->GetCurrency(CurrencyType::Gold) - gold, c.gold);
        EXPECT_EQ(vault->GetCurrency(CurrencyType::Crystals) - crystals, c.crystals);
        EXPECT_EQ(vault->GetCurrency(CurrencyType::Life) - lives, c.lives);
        EXPECT_EQ(boosters.GetBooster(BonusType::TripleShot) - tripleShots, c.tripleShots);
        // One draw must be announced exactly once. The assertion also guards the access to
        // `shown[0]`.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], RewardCaseData(c.kind, c.shown));
        // The countdown is back at its full length. The rebuild that follows reads it from disk
        // with the clock unmoved, so nothing is subtracted; it also destroys the holder behind
        // `h`, which is why it ends the loop body.
        EXPECT_FLOAT_EQ(h.ChestTimer(), 600);
        // The restart is saved at once: quitting now cannot bring the case back.
        EXPECT_FLOAT_EQ(Build().ChestTimer(), 600);
    }
}

// At 2.51 a minute, 30 minutes make 75.3, which rounds up to 76. Level 3 gives ⌊3 ÷ 5⌋ = 0, raised
// to 1, so row 5 pays 50; level 12 falls back to row 10 for 100, and level 15 is itself a boss
// level and pays 150.
TEST_F(RewardCaseHolderTest, PrizeAmountsFollowTheOfflineRateAndTheLatestBossLevel)
{
    struct Case
    {
        const char* perMinute;
        int level;
        int gold, crystals;
    };
    // 30 minutes of revenue, rounded up; the crystals of level max(⌊level ÷ 5⌋, 1) × 5.
    const Case cases[] = {{"2.5", 12, 75, 100}, {"2.51", 3, 76, 50}, {"2.5", 15, 75, 150}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.perMinute + std::string(" at level ") + std::to_string(c.level));
        // The rate and the level both have to be in place before `Build`, which initialises the
        // offline revenue and loads the level.
        SetOfflineRevenue(c.perMinute);
        SaveLevel(c.level);
        RewardCaseHolder& h = Build();
        // This overload is told the kind and returns the prize directly, so no draw is scripted.
        EXPECT_EQ(h.AddReward(RewardCaseType::Gold).Count(), c.gold);
        EXPECT_EQ(h.AddReward(RewardCaseType::Gems).Count(), c.crystals);
    }
}

TEST_F(RewardCaseHolderTest, ARepeatGrantsTheLastKindAgainWithItsAmountComputedAnew)
{
    SaveLevel(4);
    RewardCaseHolder& h = Build();
    // Draw 6 is the last of the two-lives range. Nothing is pushed for the repeat, which takes its
    // kind from the previous prize instead of a new draw.
    random.Push(6);
    ASSERT_TRUE(h.AddReward());
    const RewardCaseData again = h.RepeatReward();
    EXPECT_EQ(again, RewardCaseData(RewardCaseType::TwoLife, 2));
    // Two lives from the draw and two from the repeat, starting from none.
    EXPECT_EQ(vault->GetCurrency(CurrencyType::Life), 4);
}

TEST_F(RewardCaseHolderTest, TheCountdownResumesAfterQuittingAndARebootNeitherShortensNorLengthensIt)
{
    struct Case
    {
        const char* what;
        std::int64_t awayMs;
        bool reboot;
        float expected;
    };
    // The expected value is the saved 100 seconds less the time away: 100 - 30 = 70 and 100 - 500
    // = -400. The overrun is not cut to zero, and `IsOpened` holds for anything at or below zero.
    // After a reboot the time away cannot be worked out, so the full 100 stays.
    const Case cases[] = {{"back 30 s later", 30'000, false, 70},
                          {"back after the countdown ran out", 500'000, false, -400},
                          {"after a reboot the clock is below the saved reading", 0, true, 100}};
    SaveLevel(5);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case starts an hour after a boot. The saved reading is then 3600 seconds, high
        // enough for the clock after the later reboot to lie below it.
        clock.Reboot(3'600'000);
        SaveCountdown(100);
        clock.Advance(c.awayMs);
        if (c.reboot) clock.Reboot();
        // The holder settles the time away while it is being built, so the clock must have its
        // final reading by now; no frame runs before the check.
        RewardCaseHolder& h = Build();
        EXPECT_FLOAT_EQ(h.ChestTimer(), c.expected);
        EXPECT_EQ(h.IsOpened(), c.expected <= 0);
    }
}

TEST_F(RewardCaseHolderTest, TheCountdownRunsOnRealTimeAndIsSavedWhileItRunsButNotOnceReady)
{
    SaveLevel(5);
    SaveCountdown(7);
    RewardCaseHolder& h = Build();
    time.SetTimeScale(0); // paused: the countdown does not care
    std::vector<float> told;
    auto note = [&told](float t) { told.push_back(t); };
    Platform::Connection timer =
        h.OnTimerUpdated().Connect(Platform::Event<float>::Handler::BindFunctor(&note));
    // Five one-second frames take 7 down to 2. Listeners get the value before that frame's second
    // comes off, hence 7 to 3. The fifth frame also completes the save delay, and 3 is written.
    for (int i = 0; i < 5; ++i)
        Frame(1);
    EXPECT_FLOAT_EQ(h.ChestTimer(), 2);
    EXPECT_EQ(told, (std::vector<float>{7, 6, 5, 4, 3}));
    // Saving runs apart from the frame, so the test waits for it to finish before it reads the
    // file.
    h.WaitForWrites();
    EXPECT_FLOAT_EQ(Loader::LoadWithCrypto<RewardTimerData>(temp.Folder(), settings.SaveLoad()).LastTimer(),
                    3)
        << "saved after minSaveDelay (5 s), before that frame's second is taken off";
    // Two of these frames take 2 down to 0 and the other two leave it there: a running countdown
    // stops at zero.
    for (int i = 0; i < 4; ++i)
        Frame(1);
    EXPECT_TRUE(h.IsOpened());
    EXPECT_FLOAT_EQ(h.ChestTimer(), 0);
    // Ten more seconds are twice the save delay. Had the ready case been saved again, the file
    // would hold 0 instead of the 3 from before.
    clock.Advance(60'000);
    for (int i = 0; i < 10; ++i)
        Frame(1);
    // Waits here too, so that an unwanted write cannot be missed because it is still under way.
    h.WaitForWrites();
    EXPECT_FLOAT_EQ(Loader::LoadWithCrypto<RewardTimerData>(temp.Folder(), settings.SaveLoad()).LastTimer(),
                    3)
        << "a ready case has nothing left to count, so nothing is written";
}

TEST_F(RewardCaseHolderTest, APrizeTableThatCanGiveNoPrizeGrantsNothingAndSaysSo)
{
    // The worksheet import refuses all-zero weights, but a table can still be empty or name no prize.
    DropChanceProvider empty{BalanceSheet::RewardChest};
    // Its one row has weight, but "Diamonds" matches no prize kind. The table above has no rows at
    // all.
    DropChanceProvider unknown{BalanceSheet::RewardChest};
    unknown.Import({{"Diamonds", "5"}});
    SaveLevel(5);
    for (const DropChanceProvider* rows : {&empty, &unknown})
    {
        // Set before `Build`, because the holder receives its table when it is constructed.
        table = rows;
        RewardCaseHolder& h = Build();
        // The capture starts after `Build`, so the one line counted below comes from the draw.
        Platform::Testing::LogCapture log;
        // A value is scripted for both tables, so a draw has one to take if it is made.
        random.Push(0);
        EXPECT_FALSE(h.AddReward().has_value());
        EXPECT_EQ(vault->GetCurrency(CurrencyType::Gold), 0);
        EXPECT_EQ(vault->GetCurrency(CurrencyType::Crystals), 0);
        EXPECT_EQ(vault->GetCurrency(CurrencyType::Life), 0);
        // A granted prize would have restarted the countdown at 600.
        EXPECT_FLOAT_EQ(h.ChestTimer(), 0) << "the case stays ready";
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("configuration error"), std::string::npos) << log.lines()[0];
    }
}

} // namespace
} // namespace Veltmoor
