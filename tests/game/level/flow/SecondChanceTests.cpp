/*
 * Runs the second-chance offer from a death to its end: freeze and effects, refusal, advertisement
 * time, lives bought or spent, and revival. SetUp builds one SecondChance on a started level with
 * a real vault, customer and time scale, and its callbacks add to the shared `counts`. A test then
 * plays the part of the game and the window: TryGiveChance opens the offer, Refuse or
 * UseSecondChance closes it, and Frame moves time on. A used chance stays used for the attempt,
 * until level->ResetToDefault.
 */
#include "game/level/flow/SecondChance.h"

#include "game/balance/LevelProvider.h"
#include "game/economy/CurrenciesVault.h"
#include "game/economy/boosters/Boosters.h"
#include "game/economy/boosters/BoostersSettings.h"
#include "game/economy/boosters/ISecondTurretHolder.h"
#include "game/economy/boosters/ISmallCannons.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/SeededRandom.h"
#include "game/foundation/SettingsReader.h"
#include "game/foundation/SingletonHome.h"
#include "game/foundation/events/GameCameraShakeEvent.h"
#include "game/foundation/events/HapticEvent.h"
#include "game/foundation/events/PlaySoundEvent.h"
#include "game/foundation/events/StopBackgroundMusicEvent.h"
#include "game/level/Level.h"
#include "game/level/flow/SecondChanceSettings.h"
#include "game/store/Customer.h"
#include "game/store/CustomerSettings.h"
#include "game/store/PackPurchases.h"
#include "game/store/PacksSettings.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/SoundRecipe.h"
#include "platform/scene/Scene.h"
#include "platform/sdk/RecordingAnalytics.h"
#include "platform/time/Time.h"
#include "tests/game/foundation/TempDataFolder.h"
#include "tests/game/level/flow/SecondChanceNeeds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Veltmoor
{
namespace
{

// The tests rely on several of these values: timeAccessToAds 5 closes the window on the fifth
// one-second frame, duration 120 comes back as "haptic 120", and lifePack has to name a pack in
// PacksJson.
constexpr const char* SettingsJson = R"({
  "lifePack": "LifeSmall", "controllerSettings": {"timeAccessToAds": 5},
  "viewSettings": {"defaultAnimName": "Hidden", "usingSecondChanceAnimName": "Continue",
    "loseAdsLifeTrigger": "Open", "loseAdsTrigger": "LoseAds", "hideAdsTrigger": "HideAds",
    "endTrigger": "End", "useSecondChanceTrigger": "Continue"},
  "adsId": "second_chance", "duration": 120, "amplitude": 200, "loseAudioClip": "lose",
  "zombieLaughClips": [{"name": "laugh"}]})";

// One life for 10 Crystals; the purchase test counts on this price when 15 Crystals leave 5.
constexpr const char* PacksJson = R"({"packs": [{"packId": "LifeSmall", "purchase": "GameCurrencyPurchase",
  "packData": {"id": "LifeSmall", "receivedData": {"receivedProductType": "Life", "icon": "life", "count": 1},
               "purchaseData": {"purchaseCurrency": "Crystals", "icon": "crystal", "count": 10}}}]})";

// Records which of the offer's side effects went out on the bus, in order.
struct BusLog
{
    // Declared before the connections, so the list exists before the first subscription and
    // outlives the last one. The connections are bound to `this`, so a BusLog has to stay where it
    // was built.
    std::vector<std::string> events;
    Platform::Connection haptic = EventsBus::Instance()->Subscribe<&BusLog::Haptic>(this);
    Platform::Connection shake = EventsBus::Instance()->Subscribe<&BusLog::Shake>(this);
    Platform::Connection music = EventsBus::Instance()->Subscribe<&BusLog::Music>(this);
    Platform::Connection sound = EventsBus::Instance()->Subscribe<&BusLog::Sound>(this);
    void Haptic(const HapticEvent& e) { events.push_back("haptic " + std::to_string(e.Duration())); }
    void Shake(const GameCameraShakeEvent&) { events.push_back("shake"); }
    void Music(const StopBackgroundMusicEvent&) { events.push_back("stop music"); }
    void Sound(const PlaySoundEvent&) { events.push_back("sound"); }
};

// One object serves both interfaces, which is why SetUp passes it to Boosters twice.
struct NoBonusesOwned final : ISmallCannons, ISecondTurretHolder
{
    bool IsMaxCannons() const override { return false; }
    bool HasTurret() const override { return false; }
};

// Numbers rather than flags, so that a callback sent twice differs from one sent once; the checks
// on repeated taps depend on that.
struct Counts
{
    int offered = 0, expired = 0, gave = 0, bought = 0;
    void Offered() { ++offered; }
    void Expired() { ++expired; }
    void Gave() { ++gave; }
    void Bought() { ++bought; }
};

class SecondChanceTest : public ::testing::Test
{
protected:
    Platform::Time time;
    Platform::Scene scene{time};
    SingletonHome home{scene};
    Testing::TempDataFolder temp;
    Platform::RecordingAnalytics analytics;
    LevelProvider rows;
    LevelSettings levelSettings{SaveLoadSettings("Level")};
    CurrenciesVaultSettings vaultSettings{SaveLoadSettings("Currencies")};
    SecondChanceSettings settings =
        SecondChanceSettings::Read(SettingsReader::FromText(SettingsJson, "s.json"));
    PacksSettings packs = PacksSettings::Read(SettingsReader::FromText(PacksJson, "p.json"));
    CustomerSettings customerSettings = CustomerSettings::Read(SettingsReader::FromText(
        R"({"adLifeId": "a", "adGemsId": "b", "buyClip": "buy", "saveLoadSettings": {"fileName": "Packs", "extensionType": 0}})",
        "c.json"));
    // A fixed seed gives the same draws in each run.
    SeededRandom random{3};
    Testing::SecondChanceNeeds needs{scene, temp.Folder()};
    // Points at the very object that `chance` is given, so a stage set here counts at the next
    // death.
    TutorialProgress* tutorial = &needs.tutorial;
    std::unique_ptr<Level> level;
    std::unique_ptr<CurrenciesVault> vault;
    BoostersSettings boostersSettings{SaveLoadSettings("Boosters"), 1};
    NoBonusesOwned noBonuses;
    std::unique_ptr<Boosters> boosters;
    std::unique_ptr<PackPurchases> purchases;
    std::unique_ptr<Customer> customer;
    std::unique_ptr<SecondChance> chance;
    Counts counts;
    std::vector<Platform::Connection> connections;

    Platform::ClipLibrary clips{Platform::AudioFormat{}};

    void SetUp() override
    {
        // The clips must be in the library before the Bind calls below, under the names that the
        // settings texts use.
        for (const char* name : {"lose", "laugh", "buy"})
            clips.Add(name, Platform::SoundRecipe{});
        settings.Bind(clips);
        customerSettings.Bind(clips);
        // A single row with 0 in the fourth cell, so level 1 isn't a boss level and the StartLevel
        // that ends SetUp goes straight to Game.
        rows.Import({{"1", "11", "3", "0", "10", "20", "40", "80", "70", "30", "0", "0", "5", "3"}});
        level = std::make_unique<Level>(levelSettings, rows, temp.Folder(), analytics, scene);
        vault = std::make_unique<CurrenciesVault>(vaultSettings, temp.Folder());
        boosters = std::make_unique<Boosters>(boostersSettings, *level, noBonuses, noBonuses, temp.Folder());
        purchases = std::make_unique<PackPurchases>(customerSettings, temp.Folder());
        customer = std::make_unique<Customer>(*vault, *boosters, customerSettings, analytics, needs.ads,
                                              *purchases, scene);
        chance = std::make_unique<SecondChance>(*level, settings, *vault, packs, random, needs.timeScale,
                                                needs.tutorial);
        connections.push_back(chance->OnTryingGiveChance().Connect<&Counts::Offered>(&counts));
        connections.push_back(chance->OnSecondChanceExpired().Connect<&Counts::Expired>(&counts));
        connections.push_back(chance->OnSecondChanceGave().Connect<&Counts::Gave>(&counts));
        connections.push_back(chance->OnLifeBought().Connect<&Counts::Bought>(&counts));
        level->StartLevel();
    }
    void TearDown() override
    {
        // Disposed in reverse order of creation, while the level, the vault and the bus still
        // exist.
        chance->Dispose();
        customer->Dispose();
    }
    /// One frame of `seconds` real time.
    void Frame(float seconds)
    {
        // The clock moves before the tick, so Tick sees the length of this very frame.
        time.BeginFrame(seconds);
        chance->Tick();
    }
};

TEST_F(SecondChanceTest, TheFirstDeathFreezesAndOffersAndARefusalLosesAndTheNextDeathLosesAtOnce)
{
    BusLog log;
    chance->TryGiveChance();
    EXPECT_EQ(log.events, (std::vector<std::string>{"haptic 120", "shake", "stop music", "sound", "sound"}));
    EXPECT_TRUE(chance->IsActive());
    EXPECT_EQ(time.TimeScale(), 0.0f);
    EXPECT_EQ(counts.offered, 1);
    EXPECT_EQ(counts.expired, 0);

    chance->Refuse();
    EXPECT_EQ(time.TimeScale(), 1.0f);
    EXPECT_EQ(counts.expired, 1);
    // This mark stays for the rest of the attempt: the next death makes no offer, leaves the time
    // scale at 1 and raises the expiry count from 1 to 2.
    EXPECT_EQ(chance->Data().SecondChanceType(), SecondChanceType::SecondChanceUsed);
    chance->Refuse();
    EXPECT_EQ(counts.expired, 1) << "a second tap on refuse while the window closes does nothing";

    // Emptied so that the 5 below counts the second death alone.
    log.events.clear();
    chance->TryGiveChance();
    EXPECT_EQ(log.events.size(), 5u) << "the hit still vibrates, shakes and sounds";
    EXPECT_EQ(counts.offered, 1) << "no second offer in one attempt";
    EXPECT_EQ(counts.expired, 2);
    EXPECT_EQ(time.TimeScale(), 1.0f);

    level->ResetToDefault();
    EXPECT_EQ(chance->Data().SecondChanceType(), SecondChanceType::Await) << "the next attempt has a chance";
}

TEST_F(SecondChanceTest, NoOfferDuringTheTutorialsFirstLevelButOneInItsLaterStages)
{
    tutorial->SetStage(TutorialStage::FirstLevel);
    chance->TryGiveChance();
    EXPECT_FALSE(chance->IsActive());
    EXPECT_EQ(counts.offered, 0);
    EXPECT_EQ(counts.expired, 1) << "the death loses the level at once";
    EXPECT_EQ(time.TimeScale(), 1.0f);

    // Begins a new attempt, which sets the chance back to Await. The stage is changed after that,
    // and it takes effect at the next TryGiveChance without building anything anew.
    level->ResetToDefault();
    tutorial->SetStage(TutorialStage::Upgrade);
    chance->TryGiveChance();
    EXPECT_TRUE(chance->IsActive());
    EXPECT_EQ(counts.offered, 1);
}

TEST_F(SecondChanceTest, TheAdvertisementWindowRunsOnRealTimeAndClosesAfterItsLength)
{
    std::vector<float> seen;
    struct Listener
    {
        std::vector<float>* seen;
        void Changed(float current, float) { seen->push_back(current); }
    } listener{&seen};
    // The connection is kept in a variable because dropping it would end the subscription.
    // Declared after `listener` and `seen`, it also ends before they are destroyed.
    const Platform::Connection c = chance->OnAdsTimeChanged().Connect<&Listener::Changed>(&listener);
    chance->TryGiveChance();
    Frame(1.0f);
    EXPECT_TRUE(seen.empty()) << "the window starts only once it is fully open";
    // Marks the moment the window has finished opening; the frame before it reported no time.
    chance->ActivateSecondChance();
    // Four of the five seconds pass, so the advertisement is still available. The next frame
    // brings the time to 5 and closes it, and the one after that reports nothing.
    for (int i = 0; i < 4; ++i)
        Frame(1.0f);
    EXPECT_TRUE(chance->Data().AdsChanceAvailable());
    EXPECT_EQ(time.DeltaTime(), 0.0f) << "the game itself stands still";
    Frame(1.0f);
    EXPECT_FALSE(chance->Data().AdsChanceAvailable());
    Frame(1.0f);
    EXPECT_EQ(seen, (std::vector<float>{1, 2, 3, 4, 5})) << "reported up to and including the closing frame";
    EXPECT_TRUE(chance->IsActive()) << "the offer itself has no time limit";
}

TEST_F(SecondChanceTest, ALifeIsSpentOrBoughtWithCrystalsAndTheChanceIsTakenOnce)
{
    // Two lives minus the one used leaves 1, the count that the refused purchase must not change.
    vault->AddCurrency(CurrencyType::Life, 2);
    chance->TryGiveChance();
    chance->UseLife();
    EXPECT_EQ(chance->LifeCount(), 1);

    chance->BuyLife();
    EXPECT_EQ(counts.bought, 0) << "without 10 crystals nothing is bought";
    EXPECT_EQ(chance->LifeCount(), 1);
    // 15 Crystals cover the price of 10: one life is added, 1 + 1 = 2, and 5 Crystals remain.
    vault->AddCurrency(CurrencyType::Crystals, 15);
    chance->BuyLife();
    EXPECT_EQ(counts.bought, 1);
    EXPECT_EQ(chance->LifeCount(), 2);
    EXPECT_EQ(vault->GetCurrency(CurrencyType::Crystals), 5);

    chance->UseSecondChance();
    chance->UseSecondChance();
    EXPECT_EQ(counts.gave, 1) << "a second tap while the window closes revives nothing";
    EXPECT_EQ(time.TimeScale(), 1.0f);
    // LoseLevel would have put the level in Lose. The offer comes before any such loss, so taking
    // it lets the same attempt continue.
    EXPECT_EQ(level->LevelState(), LevelState::Game) << "play goes on";
}

} // namespace
} // namespace Veltmoor
