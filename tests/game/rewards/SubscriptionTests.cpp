// The VIP benefits: the skins granted, the daily countdown across quitting and reboots, and the daily
// prizes collected once per period.
#include "game/cosmetics/Skins.h"
#include "game/cosmetics/SkinsSettings.h"
#include "game/economy/CurrenciesVault.h"
#include "game/economy/boosters/Boosters.h"
#include "game/foundation/ConfigurationError.h"
#include "game/foundation/Loader.h"
#include "game/foundation/Saver.h"
#include "game/foundation/SingletonHome.h"
#include "game/rewards/Subscription.h"
#include "game/rewards/SubscriptionSettings.h"
#include "platform/device/FakeBootClock.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "tests/game/economy/boosters/StandaloneBoosters.h"
#include "tests/game/foundation/TempDataFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace Veltmoor
{
namespace
{

using Skin::SkinType;

// Builds one kind of skin with two entries: one in the default list, and one that the settings
// know but that list leaves out. Owning the second after a start therefore means the subscription
// granted it.
Skin::PurchasedSkinsHolder Holder(SkinType type, const char* byDefault, const char* vip)
{
    Skin::PurchasedSkinSettings plain, crowned;
    plain.Set(type, byDefault, false, 1, 2);
    crowned.Set(type, vip, true, 3, 4);
    Skin::PurchasedSkinsHolder holder;
    holder.Set(type, {byDefault}, {plain, crowned});
    return holder;
}

class SubscriptionTest : public ::testing::Test
{
protected:
    SubscriptionTest()
    {
        Skin::BackgroundSkinSettings night;
        night.Set(SkinType::Background, "night", false, 1, 2);
        Skin::BackgroundSkinsHolder backgrounds;
        backgrounds.Set(SkinType::Background, {"night"}, {night});
        skinsSettings = std::make_unique<Skin::SkinsSettings>(
            SaveLoadSettings("Skins"), backgrounds, Holder(SkinType::Turret, "yellow", "gilded"),
            Holder(SkinType::Shell, "classic", "royal"), Holder(SkinType::SecondTurret, "yellow", "gilded"),
            std::vector<Skin::PlayerSkinSettings>{});
    }

    // Stands for a start of the game. Calling it again is a restart: skins, vault and subscription
    // are made anew from the temp folder, while the clock, the scene and the boosters carry on.
    // The old subscription goes first because it was built over the skins and vault about to be
    // replaced. The returned reference lasts until the next call.
    Subscription& Build()
    {
        subscription.reset();
        skins = std::make_unique<Skin::Skins>(*skinsSettings, temp.Folder());
        vault = std::make_unique<CurrenciesVault>(vaultSettings, temp.Folder());
        subscription =
            std::make_unique<Subscription>(settings, *skins, *vault, boosters, temp.Folder(), clock, scene);
        subscription->Initialize();
        return *subscription;
    }
    // Ticks the subscription alone, without updating the scene. The step still reaches it, because
    // it was given the scene that uses this clock.
    void Frame(float seconds)
    {
        time.BeginFrame(seconds);
        subscription->Tick();
    }
    // Reads the file anew instead of asking the subscription, so it shows what a restart would
    // find.
    float Saved()
    {
        return Loader::LoadWithCrypto<RewardTimerData>(temp.Folder(), settings.SaveLoad()).LastTimer();
    }

    Platform::Time time;
    Platform::Scene scene{time};
    SingletonHome home{scene};
    Testing::TempDataFolder temp;
    Platform::FakeBootClock clock{3'600'000};
    std::unique_ptr<Skin::SkinsSettings> skinsSettings;
    CurrenciesVaultSettings vaultSettings{SaveLoadSettings("Currencies")};
    Testing::StandaloneBoosters standalone{temp.Folder(), scene};
    Boosters& boosters = standalone.boosters;
    // The countdown lasts 1000 seconds. The three prizes cover three outcomes: paid in full, paid
    // as one booster, and not paid at all.
    SubscriptionSettings settings{SaveLoadSettings("Subscription"),
                                  1000,
                                  5,
                                  {RewardCaseData(RewardCaseType::Gems, 50),
                                   RewardCaseData(RewardCaseType::TripleShot, 2),
                                   RewardCaseData(RewardCaseType::OneLife, 1)},
                                  {{SkinType::Turret, "gilded"}, {SkinType::Shell, "royal"}}};
    std::unique_ptr<Skin::Skins> skins;
    std::unique_ptr<CurrenciesVault> vault;
    // Declared last, so it is destroyed before the skins, vault, settings and clock it was given.
    std::unique_ptr<Subscription> subscription;
};

TEST_F(SubscriptionTest, AFreshInstallOwnsTheVipSkinsAndStartsAFullSavedPeriod)
{
    Subscription& s = Build();
    EXPECT_TRUE(s.IsSubscriptionExist());
    EXPECT_TRUE(skins->IsSkinExist(SkinType::Turret, "gilded"));
    EXPECT_TRUE(skins->IsSkinExist(SkinType::Shell, "royal"));
    EXPECT_FLOAT_EQ(s.DailySubscriptionBonus().CurrentTimer(), 1000);
    EXPECT_FLOAT_EQ(Saved(), 1000);
    Frame(1);
    EXPECT_FLOAT_EQ(s.DailySubscriptionBonus().CurrentTimer(), 999);
    EXPECT_FALSE(s.AddDailyRewards()) << "nothing to collect while the countdown runs";
    EXPECT_EQ(vault->GetCurrency(CurrencyType::Crystals), 0);
}

TEST_F(SubscriptionTest, AVipSkinMissingFromTheSkinsIsAConfigurationError)
{
    // The turret skins are yellow and gilded, so ghost cannot be found. The settings are swapped
    // before Build, which hands them to the subscription.
    settings =
        SubscriptionSettings(SaveLoadSettings("Subscription"), 1000, 5, {}, {{SkinType::Turret, "ghost"}});
    EXPECT_THROW(Build(), ConfigurationError);
}

TEST_F(SubscriptionTest, TheDailyPrizesAreCollectedOncePerPeriodEvenWhenTheGameQuitsAtOnce)
{
    Build();
    // One step past the period's 1000 seconds, so the countdown is over.
    for (int i = 0; i < 1001; ++i)
        Frame(1);
    ASSERT_TRUE(subscription->DailySubscriptionBonus().IsTimerEnded());
    ASSERT_TRUE(subscription->AddDailyRewards());
    // One booster per entry whatever its count; kinds the daily reward does not pay are skipped.
    EXPECT_EQ(vault->GetCurrency(CurrencyType::Crystals), 50);
    EXPECT_EQ(boosters.GetBooster(BonusType::TripleShot), 1);
    EXPECT_EQ(vault->GetCurrency(CurrencyType::Life), 0);
    EXPECT_FALSE(subscription->AddDailyRewards()) << "a second press pays nothing";

    // Quit at once (no periodic save since) and start again: the new period was saved when it began.
    Subscription& again = Build();
    Frame(0.5f);
    EXPECT_FALSE(again.DailySubscriptionBonus().IsTimerEnded());
    EXPECT_FALSE(again.AddDailyRewards());
    // The vault was loaded anew as well, so 50 means that the first payment was on disk and no
    // second one was added.
    EXPECT_EQ(vault->GetCurrency(CurrencyType::Crystals), 50);
}

TEST_F(SubscriptionTest, TheCountdownResumesAfterQuittingAndARebootNeitherShortensNorLengthensIt)
{
    struct Case
    {
        const char* what;
        std::int64_t awayMs;
        bool reboot;
        float expected;
    };
    // 400 seconds away leaves 600. 2000 seconds away is more than the 1000 left, and the result
    // stops at 0 instead of -1000. A reboot restarts the clock, so the time away cannot be
    // measured from it and the saved 1000 stays whole.
    const Case cases[] = {{"back 400 s later", 400'000, false, 600},
                          {"back after the period ended", 2'000'000, false, 0},
                          {"after a reboot", 0, true, 1000}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case starts 3600 seconds after boot, the same moment that is saved below with 1000
        // seconds left. The save must come before the clock moves, as the time away is the gap
        // between the two.
        clock.Reboot(3'600'000);
        RewardTimerData data;
        data.SetLastTime(3600, 1000);
        Saver::SaveWithCrypto(temp.Folder(), data, settings.SaveLoad());
        clock.Advance(c.awayMs);
        if (c.reboot) clock.Reboot();
        Subscription& s = Build();
        // A step of zero lets the subscription tick once without using up any of the time left.
        Frame(0);
        EXPECT_FLOAT_EQ(s.DailySubscriptionBonus().CurrentTimer(), c.expected);
        EXPECT_EQ(s.DailySubscriptionBonus().IsTimerEnded(), c.expected <= 0);
    }
}

} // namespace
} // namespace Veltmoor
