// Booster packs bought with crystals: the balance check, the charge (reported, with its sound) before the
// boosters are added, the truncated price, and packs whose kinds are no booster or no crystal price.
#include "game/balance/LevelProvider.h"
#include "game/economy/CurrenciesVault.h"
#include "game/economy/boosters/BoosterShopSettings.h"
#include "game/economy/boosters/Boosters.h"
#include "game/economy/boosters/BoostersSettings.h"
#include "game/economy/boosters/ISecondTurretHolder.h"
#include "game/economy/boosters/ISmallCannons.h"
#include "game/foundation/CurrencyType.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/IAds.h"
#include "game/foundation/SettingsFolder.h"
#include "game/foundation/SettingsReader.h"
#include "game/foundation/SingletonHome.h"
#include "game/foundation/events/PlaySoundEvent.h"
#include "game/level/Level.h"
#include "game/level/LevelSettings.h"
#include "game/store/BoosterGameCurrencyPurchase.h"
#include "game/store/Customer.h"
#include "game/store/CustomerSettings.h"
#include "game/store/IPurchase.h"
#include "game/store/PackPurchases.h"
#include "game/store/PackSettings.h"
#include "game/store/PacksSettings.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/scene/Scene.h"
#include "platform/sdk/RecordingAnalytics.h"
#include "platform/time/Time.h"
#include "tests/game/foundation/TempDataFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Veltmoor
{
namespace
{

// Implements both interfaces in one object, so the fixture can pass it twice to Boosters.
struct NoBonusesOwned final : ISmallCannons, ISecondTurretHolder
{
    bool IsMaxCannons() const override { return false; }
    bool HasTurret() const override { return false; }
};

/// Booster packs are never bought with an advertisement.
struct NoAds final : IAds
{
    void LoadRewardAd(const Platform::Object&, RewardAction action, std::string_view) override
    {
        // Answers false at once, and tolerates an empty action.
        if (action) action(false);
    }
    bool IsShowing() const override { return false; }
};

// Builds a pack by splicing the three arguments into JSON text. The price goes in without quotes,
// so "2.5" is read as a number. The id is the same for any content and the received count is
// always 3, which is where the expected 3 boosters come from.
PackSettings Pack(const std::string& received, const std::string& currency, const std::string& price)
{
    return PackSettings::Read(SettingsReader::FromText(
        R"({"packId": "TripleShotMiddle", "purchase": "BoosterGameCurrencyPurchase", "packData": {
              "id": "TripleShotMiddle",
              "receivedData": {"receivedProductType": ")" +
            received + R"(", "icon": "i", "count": 3},
              "purchaseData": {"purchaseCurrency": ")" +
            currency + R"(", "icon": "c", "count": )" + price + "}}}",
        "pack.json"));
}

// Wires a real vault, boosters and customer together and writes down, in `order`, what happens
// during a purchase. Buy only sends an event; the customer is not called directly.
class BoosterPurchaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The clip has to be in the library before the settings are bound to it, as they name it
        // "buy".
        clips.Add("buy", Platform::SoundRecipe{});
        customerSettings.Bind(clips);
        rows.Import({{"1", "11", "3", "0", "10", "20", "40", "80", "70", "30", "0", "0", "100", "3"}});
        // Built from the bottom up: the boosters take the level, and the customer takes the vault,
        // the boosters and the purchases by dereferencing their pointers, so it has to come last.
        level = std::make_unique<Level>(levelSettings, rows, temp.Folder(), analytics, scene);
        vault = std::make_unique<CurrenciesVault>(vaultSettings, temp.Folder());
        boosters = std::make_unique<Boosters>(boostersSettings, *level, none, none, temp.Folder());
        purchases = std::make_unique<PackPurchases>(customerSettings, temp.Folder());
        customer = std::make_unique<Customer>(*vault, *boosters, customerSettings, analytics, ads, *purchases,
                                              scene);
        sounds = EventsBus::Instance()->Subscribe<&BoosterPurchaseTest::Sound>(this);
        // Both listeners append to the same list, which makes the sequence across two sources
        // comparable.
        added = boosters->OnBoostersUpdated().Connect<&BoosterPurchaseTest::Added>(this);
    }
    // Shuts the customer down while the objects it works with are all still there.
    void TearDown() override { customer->Dispose(); }

    // The checks follow this call directly, so the purchase has to run to its end inside
    // SendEvent. The success callback is bound here, and the last argument is left empty.
    void Buy(const PackSettings& pack)
    {
        pack.Purchase().SendEvent(pack, PurchaseEvent::Callback::Bind<&BoosterPurchaseTest::Succeeded>(this),
                                  {});
    }
    void Sound(const PlaySoundEvent&) { order.push_back("sound"); }
    void Added()
    {
        // Records the count at the moment of the event, so "boosters 3" shows that the boosters
        // were already stored when listeners were told.
        order.push_back("boosters " + std::to_string(boosters->GetBooster(BonusType::TripleShot)));
    }
    void Succeeded() { order.push_back("success"); }

    Platform::Time time;
    Platform::Scene scene{time};
    SingletonHome home{scene};
    Testing::TempDataFolder temp;
    Platform::RecordingAnalytics analytics;
    Platform::ClipLibrary clips{Platform::AudioFormat{}};
    LevelProvider rows;
    LevelSettings levelSettings{SaveLoadSettings("Level")};
    CurrenciesVaultSettings vaultSettings{SaveLoadSettings("Currencies")};
    BoostersSettings boostersSettings{SaveLoadSettings("Boosters"), 1};
    CustomerSettings customerSettings = CustomerSettings::Read(
        SettingsReader::FromText(R"({"adLifeId": "a", "adGemsId": "b", "buyClip": "buy",
            "saveLoadSettings": {"fileName": "Packs", "extensionType": 0}})",
                                 "c.json"));
    NoBonusesOwned none;
    NoAds ads;
    std::unique_ptr<Level> level;
    std::unique_ptr<CurrenciesVault> vault;
    std::unique_ptr<Boosters> boosters;
    std::unique_ptr<PackPurchases> purchases;
    std::unique_ptr<Customer> customer;
    Platform::Connection sounds, added;
    std::vector<std::string> order;
};

TEST_F(BoosterPurchaseTest, CrystalsThatCoverThePriceAreChargedTruncatedThenTheBoostersAdded)
{
    const struct
    {
        const char* price;
        // Balance before, balance after, and boosters owned after. For a price of 2.5, a balance
        // of 2 is refused because 2 is less than 2.5, though the charge would have been just 2. A
        // balance of 3 passes and pays 2, which leaves 1.
        int crystals, crystalsLeft, tripleShots;
    } cases[] = {
        {"25", 25, 0, 3},  // exactly enough
        {"25", 24, 24, 0}, // one short: nothing happens
        {"2.5", 2, 2, 0},  // a fractional price is compared whole…
        {"2.5", 3, 1, 3},  // …and charged truncated
    };
    for (const auto& c : cases)
    {
        // Takes the balance to zero by adding its own negative, then sets the amount for this
        // case. The same vault and boosters serve all cases, so leftovers would spoil the next
        // result.
        vault->AddCurrency(CurrencyType::Crystals, -vault->GetCurrency(CurrencyType::Crystals));
        vault->AddCurrency(CurrencyType::Crystals, c.crystals);
        boosters->AddBooster(BonusType::TripleShot, -boosters->GetBooster(BonusType::TripleShot));
        // Cleared after the resets, because changing the boosters can itself add a line to the
        // list.
        order.clear();
        analytics.Clear();
        const PackSettings pack = Pack("TripleShot", "Crystals", c.price);
        Buy(pack);
        EXPECT_EQ(vault->GetCurrency(CurrencyType::Crystals), c.crystalsLeft)
            << c.price << " / " << c.crystals;
        EXPECT_EQ(boosters->GetBooster(BonusType::TripleShot), c.tripleShots)
            << c.price << " / " << c.crystals;
        if (c.tripleShots > 0)
        {
            // The sound belongs to the charge, so its place in front shows that payment comes
            // before delivery; success is reported last.
            EXPECT_EQ(order, (std::vector<std::string>{"sound", "boosters 3", "success"}));
            EXPECT_EQ(analytics.Names(), std::vector<std::string>{"purchase:TripleShotMiddle:bought"});
        }
        else
        {
            // A refused purchase is silent: no sound, no success callback and no analytics event.
            EXPECT_TRUE(order.empty());
            EXPECT_TRUE(analytics.Names().empty());
        }
    }
}

TEST_F(BoosterPurchaseTest, APackWhoseContentIsNoBoosterOrWhosePriceIsNoCurrencyGrantsAndChargesNothing)
{
    // Ten times the price, so a refusal cannot be put down to a low balance.
    vault->AddCurrency(CurrencyType::Crystals, 100);
    // The first two pairs have a valid price but contents that are no booster; the third is a real
    // booster priced in something the vault does not hold.
    for (const auto& [received, currency] :
         {std::pair{"Gold", "Crystals"}, std::pair{"Crystals", "Crystals"}, std::pair{"SmallCannon", "Ads"}})
    {
        const PackSettings pack = Pack(received, currency, "10");
        Buy(pack);
        EXPECT_EQ(vault->GetCurrency(CurrencyType::Crystals), 100) << received << " for " << currency;
        EXPECT_EQ(vault->GetCurrency(CurrencyType::Gold), 0) << received << " for " << currency;
        EXPECT_EQ(boosters->GetBooster(BonusType::SmallCannon), 0) << received << " for " << currency;
        // Gold is also a BonusType, so a match by name alone could wrongly add it as a booster.
        EXPECT_EQ(boosters->GetBooster(BonusType::Gold), 0) << received << " for " << currency;
    }
    // Checked once after all three packs: none of them made a sound, changed the boosters or
    // reported success.
    EXPECT_TRUE(order.empty());
}

// The shipped booster shop names packs the shop defines, each a booster of the shop's own kind bought
// with crystals: anything else would fail only when a player presses its tile.
TEST(ShippedBoosterShop, EveryKindOffersThreeCrystalPacksOfItsOwnBooster)
{
    // Reads the data files of the source tree, so editing them can fail this test without any
    // change in code.
    const SettingsFolder folder(std::filesystem::path(VELTMOOR_SOURCE_DIR) / "data" / "settings");
    const BoosterShopSettings shop = folder.Load<BoosterShopSettings>();
    const PacksSettings packs = folder.Load<PacksSettings>();
    for (const BonusType kind : BoosterShopSettings::BoosterKinds)
    {
        const BoosterShopSettings::BoosterShopData* data = shop.GetBoosterShopData(kind);
        // Ends the test when a kind has no entry, since `data` is dereferenced on the next line.
        ASSERT_NE(data, nullptr) << NameOf(kind);
        ASSERT_EQ(data->packs.size(), 3u) << NameOf(kind);
        for (const PackId id : data->packs)
        {
            const PackSettings& pack = packs.Get(id);
            // The cast gives null for any other kind of purchase, so a pack that is sold in
            // another way is caught here.
            EXPECT_NE(dynamic_cast<const BoosterGameCurrencyPurchase*>(&pack.Purchase()), nullptr)
                << pack.Pack().id;
            // The received product and the booster kind are different enums, so they are compared
            // by name. The product's value is used as an index into the name table, which
            // therefore has to keep the order of the enum.
            EXPECT_EQ(
                ReceivedProductNames[static_cast<std::size_t>(pack.Pack().Received().receivedProductType)],
                NameOf(kind))
                << pack.Pack().id;
            EXPECT_EQ(pack.Pack().Purchase().purchaseCurrency, PurchaseCurrency::Crystals) << pack.Pack().id;
        }
    }
}

} // namespace
} // namespace Veltmoor
