// Pay for time away: the amounts for absences against the cap, plain and doubled; the boot clock as the
// only time base (a wall-clock change or a reboot); idling on the main screen; and the offer card with
// the advertisement's answers, late ones included.
#include "game/balance/BulletsPerSecondProvider.h"
#include "game/balance/FirepowerProvider.h"
#include "game/balance/GoldProvider.h"
#include "game/balance/LevelProvider.h"
#include "game/economy/CurrenciesVault.h"
#include "game/economy/OfflineRevenue.h"
#include "game/economy/Upgrades.h"
#include "game/economy/offline/OfflineRevenueInfo.h"
#include "game/economy/offline/OfflineTimer.h"
#include "game/economy/offline/OfflineTimerData.h"
#include "game/economy/offline/OfflineTimerSettings.h"
#include "game/economy/offline/OfflineTimerView.h"
#include "game/foundation/IAds.h"
#include "game/foundation/Loader.h"
#include "game/foundation/Saver.h"
#include "game/foundation/SingletonHome.h"
#include "game/level/Level.h"
#include "platform/device/FakeBootClock.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Injector.h"
#include "platform/scene/Scene.h"
#include "platform/sdk/RecordingAnalytics.h"
#include "platform/time/Time.h"
#include "tests/game/foundation/TempDataFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Veltmoor
{
namespace
{

constexpr std::int64_t Minute = 60'000; // of the boot clock, in milliseconds
constexpr int Cap = 30;                 // minutes paid at most

/// Keeps every request; the test answers them when it likes.
class HeldAds final : public IAds
{
public:
    void LoadRewardAd(const Platform::Object&, RewardAction action, std::string_view adsId) override
    {
        placements.emplace_back(adsId);
        actions.push_back(std::move(action));
    }
    bool IsShowing() const override { return false; }
    void Answer(std::size_t request, bool rewarded) { actions.at(request)(rewarded); }

    std::vector<std::string> placements;
    std::vector<RewardAction> actions;
};

/// Resolves what the test lends it, whoever asks.
class LendingInjector final : public Platform::Injector
{
public:
    template <typename T> void Lend(T& object) { objects[Platform::TypeIdOf<T>()] = &object; }
    void* TryResolve(Platform::TypeId type, Platform::TypeId) override
    {
        const auto it = objects.find(type);
        return it == objects.end() ? nullptr : it->second;
    }
    std::string NameOf(Platform::TypeId) const override { return "a type the test did not lend"; }

private:
    std::unordered_map<Platform::TypeId, void*> objects;
};

// The card as the template gives it: only the panel component, whose presses the tests make directly.
void BareCard(Platform::GameObject& root)
{
    root.AddComponent<OfflineRevenueInfo>();
}

class OfflineTimerTest : public ::testing::Test
{
protected:
    OfflineTimerTest()
    {
        std::vector<SheetEntry> levelRows;
        for (int id = 1; id <= 4; ++id)
            levelRows.push_back(
                {std::to_string(id), "11", "3", "0", "10", "20", "40", "80", "70", "30", "0", "0", "5", "3"});
        levels.Import(levelRows);
        upgradesSettings.saveLoadSettings = SaveLoadSettings("Upgrades");
        upgradesSettings.offlineRevenueSettings.upgradeType = UpgradeType::OfflineRevenue;
        settings.maxOfflineMin = Cap;
        settings.minIdleTime = 30.0f;
        firepowerRows.Import({{"1", "10", "100"}});
        bulletRows.Import({{"1", "4", "50"}});
        scene.RegisterTemplate("Card", &BareCard);
    }

    /// Everything as a fresh launch builds it, with gold row 1 paying `rate` a minute and the saved level
    /// `levelNumber`; the timer has had its first run.
    OfflineTimer& Launch(std::string rate = "2.5", int levelNumber = 2)
    {
        Saver::WriteEncoded(temp.Folder(), levelSettings.SaveLoadSettings(),
                            "{\"Level\":" + std::to_string(levelNumber) + ",\"AttemptsOnLevel\":0}");
        track.reset();
        upgrades.reset();
        goldRows = std::make_unique<GoldProvider>();
        goldRows->Import({{"1", "50", "50", "0", "0", "0", "0", "0", "0", "2", "60", "10", "100", rate}});
        level = std::make_unique<Level>(levelSettings, levels, temp.Folder(), analytics, scene);
        vault = std::make_unique<CurrenciesVault>(vaultSettings, temp.Folder());
        upgrades = std::make_unique<Upgrades>(upgradesSettings, bulletRows, firepowerRows, *goldRows, *vault,
                                              temp.Folder());
        track = std::make_unique<OfflineRevenue>(*upgrades, upgradesSettings, *goldRows);
        track->Initialize();
        timer = &scene.CreateObject("Offline Timer").AddComponent<OfflineTimer>();
        timer->Construct(*level, *track, *vault, settings, temp.Folder(), clock);
        offers.clear();
        got = timer->OnOfflineRevenueGot().Connect<&OfflineTimerTest::Offered>(this);
        timer->Start();
        return *timer;
    }
    /// The offer card's view, with the advertising service lent to it.
    OfflineTimerView& View()
    {
        LendingInjector injector;
        injector.Lend<IAds>(ads);
        scene.SetInjector(&injector);
        OfflineTimerView& view = scene.CreateObject("View").AddComponent<OfflineTimerView>();
        scene.SetInjector(nullptr);
        view.SetParts({timer, "Card", nullptr});
        return view;
    }
    /// The player leaves for `ms` of the boot clock and comes back.
    void Away(std::int64_t ms)
    {
        timer->FocusApp(false);
        clock.Advance(ms);
        timer->FocusApp(true);
    }
    void Offered(int revenue) { offers.push_back(revenue); }
    int Gold() { return vault->GetCurrency(CurrencyType::Gold); }

    Platform::Time time;
    Platform::Scene scene{time};
    SingletonHome home{scene};
    Testing::TempDataFolder temp;
    Platform::RecordingAnalytics analytics;
    Platform::FakeBootClock clock;
    HeldAds ads;
    LevelProvider levels;
    LevelSettings levelSettings{SaveLoadSettings("Level")};
    CurrenciesVaultSettings vaultSettings{SaveLoadSettings("Currencies")};
    UpgradesSettings upgradesSettings;
    FirepowerProvider firepowerRows;
    BulletsPerSecondProvider bulletRows;
    std::unique_ptr<GoldProvider> goldRows;
    OfflineTimerSettings settings;
    std::unique_ptr<Level> level;
    std::unique_ptr<CurrenciesVault> vault;
    std::unique_ptr<Upgrades> upgrades;
    std::unique_ptr<OfflineRevenue> track;
    OfflineTimer* timer = nullptr;
    Platform::Connection got;
    std::vector<int> offers;
};

TEST_F(OfflineTimerTest, AnAbsencePaysItsWholeMinutesUpToTheCapPlainlyOrDoubled)
{
    const struct
    {
        const char* what;
        std::string rate;
        std::int64_t awayMs;
        int offer;
        int doubled;
    } cases[] = {
        {"59 s: not a minute", "2.5", 59'000, 0, 0},
        {"60 s: one minute, rounded up", "2.5", 60'000, 3, 6},
        {"119 s: still one minute", "2.5", 119'000, 3, 6},
        {"180 s: 7.5 rounded up", "2.5", 180'000, 8, 16},
        {"ten hours: the cap's 30 minutes", "2.5", 600 * Minute, 75, 150},
        {"0.1 a minute for 10 minutes: single precision's 1", "0.1", 10 * Minute, 1, 2},
        {"a rate past the purse: saturated, not wrapped", "300000000", 600 * Minute, 2147483647, 2147483647},
    };
    for (const auto& c : cases)
        for (const bool doubling : {false, true})
        {
            SCOPED_TRACE(std::string(c.what) + (doubling ? ", doubled" : ", plain"));
            temp.Folder().Delete(vaultSettings.SaveLoadSettings().EncodedName()).Ok();
            Launch(c.rate);
            Away(c.awayMs);
            EXPECT_EQ(timer->OfferedRevenue(), c.offer);
            EXPECT_EQ(offers, c.offer > 0 ? std::vector<int>{c.offer} : std::vector<int>{});
            if (c.offer == 0)
            {
                EXPECT_FALSE(timer->OfferPending()) << "nothing below the smallest revenue is offered";
                continue;
            }
            doubling ? timer->AddDoublingOfflineRevenue() : timer->AddOfflineRevenue();
            EXPECT_EQ(Gold(), doubling ? c.doubled : c.offer);
            EXPECT_FALSE(timer->OfferPending());
            EXPECT_EQ(timer->GetLeftTIme(), 0) << "the next absence counts from the pay-out";
        }
}

TEST_F(OfflineTimerTest, OnlyTheBootClockCountsAndARebootForfeitsThePendingTime)
{
    Launch();
    timer->FocusApp(false);
    const std::int64_t leftAt =
        Loader::LoadWithCrypto<OfflineTimerData>(temp.Folder(), settings.saveLoadSettings).LastTime();
    EXPECT_EQ(leftAt, clock.ElapsedRealtimeMs() / 1000) << "the moment is saved in boot-clock seconds";

    // The player sets the wall clock ten hours ahead: the boot clock does not move, so neither does the pay.
    timer->FocusApp(true);
    EXPECT_TRUE(offers.empty());

    // Ten minutes away, then the machine restarts: its clock starts again below the saved moment.
    timer->FocusApp(false);
    clock.Advance(10 * Minute);
    clock.Reboot();
    timer->FocusApp(true);
    EXPECT_TRUE(offers.empty()) << "a clock behind the saved moment pays nothing";
    EXPECT_EQ(timer->PendingSeconds(), 0);

    // The next departure saves the restarted clock, and from there time counts again.
    Away(2 * Minute);
    EXPECT_EQ(offers, std::vector<int>{5});
}

TEST_F(OfflineTimerTest, WithoutASavedLeavingMomentTheTimeAwayCountsFromTheLaunch)
{
    // The machine has been up for an hour and the game never saved a leaving moment (it was killed).
    clock.Advance(60 * Minute);
    Launch();
    EXPECT_TRUE(offers.empty()) << "an hour of uptime is no hour away";
    EXPECT_EQ(timer->PendingSeconds(), 0);
    Away(2 * Minute);
    EXPECT_EQ(offers, std::vector<int>{5});
}

TEST_F(OfflineTimerTest, OffersOnlyOnTheMainScreenFromLevelTwo)
{
    Launch("2.5", 1);
    Away(10 * Minute);
    EXPECT_TRUE(offers.empty()) << "level 1";
    EXPECT_FALSE(timer->OfflineFunctionUnlocked());

    Launch();
    ASSERT_EQ(offers, std::vector<int>{25}) << "level 2 pays for the absence that began on level 1";
    timer->AddOfflineRevenue();
    offers.clear();
    level->StartLevel();
    Away(10 * Minute);
    EXPECT_TRUE(offers.empty()) << "during a level";
    level->LoseLevel();
    level->ResetToDefault();
    timer->FocusApp(true);
    EXPECT_EQ(offers, std::vector<int>{25}) << "back on the main screen the absence from the level is paid";

    Away(10 * Minute);
    EXPECT_EQ(offers.size(), 1u) << "a pending offer is not computed again";
}

TEST_F(OfflineTimerTest, IdlingOnTheMainScreenPaysTheMinutesAfterTheIdleThresholdOnTheNextTouch)
{
    Launch();
    const auto frames = [&](float seconds)
    {
        for (float t = 0; t < seconds; t += 0.25f)
        {
            time.BeginFrame(0.25f);
            clock.Advance(250);
            timer->Update();
        }
    };
    frames(29.0f);
    EXPECT_FALSE(timer->IsIdle());
    timer->DisableIdle(); // a touch restarts the watch
    frames(29.0f);
    EXPECT_FALSE(timer->IsIdle());
    frames(1.5f);
    ASSERT_TRUE(timer->IsIdle()) << "30 s untouched";
    frames(150.0f);
    timer->DisableIdle();
    EXPECT_FALSE(timer->IsIdle());
    EXPECT_EQ(offers, std::vector<int>{5}) << "two whole minutes since the threshold";
}

TEST_F(OfflineTimerTest, TheCardPaysOnceAndIgnoresAnAdvertisementsLateAnswer)
{
    Launch();
    OfflineTimerView& view = View();
    Away(4 * Minute);
    OfflineRevenueInfo* card = view.CurrentRevenueInfo();
    ASSERT_NE(card, nullptr);
    timer->GetOfflineRevenue();
    view.ShowRevenueInfo(10);
    EXPECT_EQ(view.CurrentRevenueInfo(), card) << "a second offer does not open a second card";

    // A failed advertisement leaves the card; the plain take is still there.
    card->DoubleRevenue();
    ASSERT_EQ(ads.placements, std::vector<std::string>{settings.adsId});
    ads.Answer(0, false);
    EXPECT_EQ(view.CurrentRevenueInfo(), card);
    EXPECT_EQ(Gold(), 0);

    // Asked again, but the card is taken plainly before the answer arrives: it pays once.
    card->DoubleRevenue();
    card->GetRevenue();
    EXPECT_EQ(Gold(), 10);
    EXPECT_EQ(view.CurrentRevenueInfo(), nullptr);
    ads.Answer(1, true);
    EXPECT_EQ(Gold(), 10) << "the late answer finds no card and no offer";

    // The same with a new offer on its own card by the time the answer arrives: the new offer is not paid
    // for the old card's advertisement.
    card = nullptr;
    Away(2 * Minute);
    view.CurrentRevenueInfo()->DoubleRevenue();
    view.CurrentRevenueInfo()->GetRevenue();
    EXPECT_EQ(Gold(), 15);
    Away(2 * Minute);
    ASSERT_NE(view.CurrentRevenueInfo(), nullptr);
    ads.Answer(2, true);
    EXPECT_EQ(Gold(), 15);
    EXPECT_TRUE(timer->OfferPending()) << "the new offer still waits on its card";
    view.CurrentRevenueInfo()->GetRevenue();
    EXPECT_EQ(Gold(), 20);

    Away(2 * Minute);
    view.CurrentRevenueInfo()->DoubleRevenue();
    ads.Answer(3, true);
    EXPECT_EQ(Gold(), 30) << "a rewarded advertisement pays twice the amount shown";
    EXPECT_EQ(view.CurrentRevenueInfo(), nullptr);
}

} // namespace
} // namespace Veltmoor
