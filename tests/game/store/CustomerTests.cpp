// The customer buying packs: for crystals (the balance check, grant before charge, the truncated price,
// the sounds, the record), for an advertisement (the placement, an answer either way, an answer after the
// customer is gone) and packs whose kinds name nothing known.
#include "game/store/Customer.h"

#include "game/economy/CurrenciesVault.h"
#include "game/economy/CurrenciesVaultSettings.h"
#include "game/foundation/CurrencyType.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/IAds.h"
#include "game/foundation/SettingsReader.h"
#include "game/foundation/SingletonHome.h"
#include "game/foundation/events/PlaySoundEvent.h"
#include "game/store/AdsPurchase.h"
#include "game/store/CustomerSettings.h"
#include "game/store/GameCurrencyPurchase.h"
#include "game/store/PackPurchases.h"
#include "game/store/PackSettings.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/SoundRecipe.h"
#include "platform/scene/Scene.h"
#include "platform/sdk/RecordingAnalytics.h"
#include "platform/time/Time.h"
#include "tests/game/economy/boosters/StandaloneBoosters.h"
#include "tests/game/foundation/TempDataFolder.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Veltmoor
{
namespace
{

/// Keeps every request; the test answers them when it likes.
class HeldAds final : public IAds
{
public:
    // Placement and action are appended together, so `actions[i]` is the answer to
    // `placements[i]`. The view is copied into a string, because the text it points to need not
    // outlive the call. Nothing is answered here, which leaves a request open until the test calls
    // its action with true or false.
    void LoadRewardAd(const Platform::Object&, RewardAction action, std::string_view adsId) override
    {
        placements.emplace_back(adsId);
        actions.push_back(std::move(action));
    }
    bool IsShowing() const override { return false; }

    std::vector<std::string> placements;
    std::vector<RewardAction> actions;
};

// Counts the sounds asked for over the shared events bus. The subscription holds this object's
// address, so a `Sounds` has to stay where it was built. `played` is declared first and is
// therefore zero before the handler can run.
struct Sounds
{
    int played = 0;
    Platform::Connection sound = EventsBus::Instance()->Subscribe<&Sounds::Played>(this);
    void Played(const PlaySoundEvent&) { ++played; }
};

// Fills the received part with the count and the price part with the currency. Product and
// currency are free of each other, which lets a test pair kinds that do not belong together.
PackSettings::PackData Data(const char* id, ReceivedProduct product, int count, PurchaseCurrency currency,
                            float price)
{
    return {id, {product, "icon", count}, {currency, "icon", price}};
}

// The two routes by which a pack can be paid. A test hands one to `PackSettings` separately from
// the price's currency, so a pack may carry a route that disagrees with its currency.
const AdsPurchase adsPurchase;
const GameCurrencyPurchase crystalsPurchase;

// The members are built in the order they are declared, and several take earlier ones: the scene
// needs the time, the vault its settings and the temporary folder. The purchases and the customer
// are pointers because they have to wait for `SetUp`, where the clips are bound.
class CustomerTest : public ::testing::Test
{
protected:
    Platform::Time time;
    Platform::Scene scene{time};
    SingletonHome home{scene};
    Testing::TempDataFolder temp;
    Platform::RecordingAnalytics analytics;
    HeldAds ads;
    CurrenciesVaultSettings vaultSettings{SaveLoadSettings("Currencies")};
    CurrenciesVault vault{vaultSettings, temp.Folder()};
    // `gems_ad` and `life_ad` are the placements the advertisement test expects back. "buy" has to
    // match the clip name that `SetUp` adds before it binds the settings.
    CustomerSettings settings = CustomerSettings::Read(SettingsReader::FromText(
        R"({"adLifeId": "life_ad", "adGemsId": "gems_ad", "buyClip": "buy",
            "saveLoadSettings": {"fileName": "Packs", "extensionType": 0}})",
        "c.json"));
    Platform::ClipLibrary clips{Platform::AudioFormat{}};
    Testing::StandaloneBoosters boosters{temp.Folder(), scene};
    std::unique_ptr<PackPurchases> purchases;
    std::unique_ptr<Customer> customer;
    Sounds sounds;
    int successes = 0;
    void Succeeded() { ++successes; }

    // The clip goes into the library before `Bind` looks for it, and the purchases are created
    // before the customer that takes a reference to them.
    void SetUp() override
    {
        clips.Add("buy", Platform::SoundRecipe{});
        settings.Bind(clips);
        purchases = std::make_unique<PackPurchases>(settings, temp.Folder());
        customer =
            std::make_unique<Customer>(vault, boosters.boosters, settings, analytics, ads, *purchases, scene);
    }
    // Disposes while the vault, ads and scene the customer refers to still exist. The pointer is
    // null when a test has already released the customer itself.
    void TearDown() override
    {
        if (customer) customer->Dispose();
    }
    // The customer is not called directly: the pack's own purchase route sends the event, and the
    // customer has to pick it up. `successes` goes up when the purchase reports back through the
    // callback.
    void Buy(const PackSettings& pack)
    {
        pack.Purchase().SendEvent(pack, PurchaseEvent::Callback::Bind<&CustomerTest::Succeeded>(this), {});
    }
    int Crystals() { return vault.GetCurrency(CurrencyType::Crystals); }
    int Lives() { return vault.GetCurrency(CurrencyType::Life); }
};

// The balance is compared with the full price, but the charge drops the fraction. At 2.5 a purse
// of 2 is refused, although the truncated charge of 2 would fit; a purse of 3 is accepted, pays 2
// and keeps 1.
TEST_F(CustomerTest, ACrystalPackIsBoughtOnlyWhenThePurseCoversItsPriceAndChargesItTruncated)
{
    const struct
    {
        float price;
        int crystals;
        bool bought;
        int left;
    } cases[] = {{50, 50, true, 0}, {50, 49, false, 49}, {2.5f, 2, false, 2}, {2.5f, 3, true, 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.price << " with " << c.crystals);
        // Adds the difference, which may be negative, to bring the purse to exactly `c.crystals`:
        // the third case finds 49 and adds 2 - 49 = -47. The lives return to zero the same way.
        // This comes before the counters are cleared, so a sound made by the adjustment is not
        // counted as part of the purchase.
        vault.AddCurrency(CurrencyType::Crystals, c.crystals - Crystals());
        vault.AddCurrency(CurrencyType::Life, -Lives());
        successes = 0;
        sounds.played = 0;
        const PackSettings pack(
            crystalsPurchase, PackId::LifeSmall,
            Data("LifeSmall", ReceivedProduct::Life, 3, PurchaseCurrency::Crystals, c.price));
        Buy(pack);
        EXPECT_EQ(Crystals(), c.left);
        EXPECT_EQ(Lives(), c.bought ? 3 : 0);
        EXPECT_EQ(successes, c.bought ? 1 : 0);
        EXPECT_EQ(sounds.played, c.bought ? 2 : 0) << "one sound for the grant, one for the charge";
    }
    // Checked after the loop, so the two refused cases must have left no entry between or after
    // the two accepted ones.
    EXPECT_EQ(analytics.Names(),
              (std::vector<std::string>{"purchase:LifeSmall:bought", "purchase:LifeSmall:bought"}));
    EXPECT_EQ(purchases->Data().Count("LifeSmall"), 2);
    // A second `PackPurchases` over the same folder has to load the record from disk, which shows
    // that the count of 2 is not just held in memory.
    EXPECT_EQ(PackPurchases(settings, temp.Folder()).Data().Count("LifeSmall"), 2) << "the record is saved";
}

// With 10 crystals and a price of 10, granting first gives (1, 10) and then (1, 0). Charging first
// would show (0, 0) as the first step.
TEST_F(CustomerTest, ACrystalPurchaseGrantsBeforeItCharges)
{
    // Reads both balances inside the notification, so each entry is the state at that moment and
    // not the final one.
    struct Seen
    {
        CurrenciesVault* vault;
        std::vector<std::pair<int, int>> steps; // (lives, crystals) at each change
        void Changed()
        {
            steps.emplace_back(vault->GetCurrency(CurrencyType::Life),
                               vault->GetCurrency(CurrencyType::Crystals));
        }
    } seen{&vault, {}};
    // The crystals are added before the subscription, otherwise this change would be the first
    // recorded step.
    vault.AddCurrency(CurrencyType::Crystals, 10);
    const Platform::Connection changed = vault.OnCurrenciesChanged().Connect<&Seen::Changed>(&seen);
    const PackSettings pack(crystalsPurchase, PackId::LifeSmall,
                            Data("LifeSmall", ReceivedProduct::Life, 1, PurchaseCurrency::Crystals, 10));
    Buy(pack);
    EXPECT_EQ(seen.steps, (std::vector<std::pair<int, int>>{{1, 10}, {1, 0}}));
}

TEST_F(CustomerTest, AnAdvertisementPackPaysOnlyForAWatchedAdvertisementUnderItsPlacement)
{
    const PackSettings gems(adsPurchase, PackId::CrystalsFree,
                            Data("CrystalsFree", ReceivedProduct::Crystals, 5, PurchaseCurrency::Ads, 0));
    const PackSettings life(adsPurchase, PackId::LifeFree,
                            Data("LifeFree", ReceivedProduct::Life, 1, PurchaseCurrency::Ads, 0));
    Buy(gems);
    Buy(life);
    Buy(gems);
    // An assertion that stops the test, because the code below indexes `actions` up to 2 and that
    // is valid only if all three requests arrived.
    ASSERT_EQ(ads.placements, (std::vector<std::string>{"gems_ad", "life_ad", "gems_ad"}));
    EXPECT_EQ(Crystals(), 0) << "nothing before the answer";

    // The answers pay for their own pack: the first brings 5 crystals, the second fails and brings
    // no life. The one sound belongs to the grant; unlike a crystal purchase there is no charge to
    // add a second.
    ads.actions[0](true);
    ads.actions[1](false);
    EXPECT_EQ(Crystals(), 5);
    EXPECT_EQ(Lives(), 0) << "a failed advertisement grants nothing";
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(sounds.played, 1);
    EXPECT_EQ(purchases->Data().Count("CrystalsFree"), 1);
    EXPECT_EQ(purchases->Data().Count("LifeFree"), 0);

    // The third request is still open at this point. The customer is disposed but not yet
    // destroyed when the answer arrives, and the late `true` must change neither the purse nor the
    // success count.
    customer->Dispose();
    ads.actions[2](true);
    EXPECT_EQ(Crystals(), 5) << "an answer after the customer is gone pays nothing";
    EXPECT_EQ(successes, 1);
    // Leaves the pointer null so that `TearDown` does not dispose the customer a second time.
    customer.reset();
}

// What the pack worksheet or a hand-edited file may carry: kinds that are no currency, or no value at all.
TEST_F(CustomerTest, APackWhoseKindsNameNoKnownValueIsRefusedWithAMessage)
{
    // Two sorts of bad pack: numbers cast to a kind that has no such value, and real kinds that
    // the route cannot serve, such as a booster or an advertisement price on the crystal route.
    const struct
    {
        const char* name;
        const IPurchase* route;
        ReceivedProduct product;
        PurchaseCurrency currency;
    } cases[] = {
        {"crystals for an unknown product", &crystalsPurchase, static_cast<ReceivedProduct>(42),
         PurchaseCurrency::Crystals},
        {"crystals in an unknown currency", &crystalsPurchase, ReceivedProduct::Life,
         static_cast<PurchaseCurrency>(7)},
        {"crystals for a booster", &crystalsPurchase, ReceivedProduct::TripleShot,
         PurchaseCurrency::Crystals},
        {"crystals priced as an advertisement", &crystalsPurchase, ReceivedProduct::Life,
         PurchaseCurrency::Ads},
        {"advertisement for an unknown product", &adsPurchase, static_cast<ReceivedProduct>(-1),
         PurchaseCurrency::Ads},
        {"advertisement in an unknown currency", &adsPurchase, ReceivedProduct::Crystals,
         static_cast<PurchaseCurrency>(9)},
        {"advertisement for a booster", &adsPurchase, ReceivedProduct::SmallCannon, PurchaseCurrency::Ads},
    };
    // 100 crystals cover the price of 10, so a refusal can only come from the kinds and not from
    // the balance.
    vault.AddCurrency(CurrencyType::Crystals, 100);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so the single expected line belongs to this pack.
        Platform::Testing::LogCapture log;
        const PackSettings pack(*c.route, PackId::LifeSmall, Data("Odd", c.product, 1, c.currency, 10));
        Buy(pack);
        EXPECT_EQ(log.lines().size(), 1u);
        // An empty log yields `npos` and fails the check instead of indexing a line that is not
        // there, and the loop goes on to the next case. The quoted id shows that the message names
        // the pack.
        EXPECT_NE(log.lines().empty() ? std::string::npos : log.lines()[0].find("\"Odd\""),
                  std::string::npos);
    }
    EXPECT_EQ(Crystals(), 100);
    EXPECT_EQ(Lives(), 0);
    EXPECT_TRUE(ads.placements.empty()) << "no advertisement is shown for a pack that would pay nothing";
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(sounds.played, 0);
    EXPECT_TRUE(purchases->Data().Packs().empty());
}

} // namespace
} // namespace Veltmoor
