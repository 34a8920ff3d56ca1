// Upgrades: prices and levels along a track up to its maximum, the refused purchases, the firepower the
// weapons read, the shared gold table and what is saved.
#include "game/balance/BulletsPerSecondProvider.h"
#include "game/balance/FirepowerProvider.h"
#include "game/balance/GoldProvider.h"
#include "game/economy/BulletsPerSecond.h"
#include "game/economy/CurrenciesVault.h"
#include "game/economy/Firepower.h"
#include "game/economy/GoldDrop.h"
#include "game/economy/OfflineRevenue.h"
#include "game/economy/Upgrades.h"
#include "game/foundation/Crypto.h"
#include "game/foundation/Saver.h"
#include "game/foundation/SingletonHome.h"
#include "platform/scene/Scene.h"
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

const std::string upgradesFile = "VXBncmFkZXM=.json"; // Base64 of "Upgrades"

// Only the id and the price, the twelfth of fourteen columns, differ between rows: GoldRow(4, 40)
// is what makes level 4 cost 40.
SheetEntry GoldRow(int id, int price)
{
    return {std::to_string(id),    "50",  "50", "0", "0", "0", "0", "0", "0", "2", "60",
            std::to_string(price), "100", "2.0"};
}

// Keeps the settings, the rows and the temp folder for the whole test, while Build makes the
// services anew over them. A second Build therefore acts as a restart: what survives it came from
// the saved files. The constructor builds no service, so a test can first write a saved record for
// Build to load.
class UpgradesTest : public ::testing::Test
{
protected:
    UpgradesTest()
    {
        settings.saveLoadSettings = SaveLoadSettings("Upgrades");
        // The saved records name a track by number: 0 is BulletsPerSecond, 1 Firepower, 2 GoldDrop
        // and 3 OfflineRevenue.
        settings.bulletsPerSecondSettings.upgradeType = UpgradeType::BulletsPerSecond;
        settings.firepowerSettings.upgradeType = UpgradeType::Firepower;
        settings.goldDropSettings.upgradeType = UpgradeType::GoldDrop;
        settings.offlineRevenueSettings.upgradeType = UpgradeType::OfflineRevenue;
        // Three firepower levels: row L's price buys L + 1.
        firepowerRows.Import({{"1", "10", "100"}, {"2", "12", "200"}, {"3", "15", "300"}});
        // A row is level, bullets, price. With two rows the track is at its maximum at level 2,
        // firing 6.
        bulletRows.Import({{"1", "4", "50"}, {"2", "6", "80"}});
        goldRows.Import({GoldRow(1, 10), GoldRow(2, 20), GoldRow(3, 30), GoldRow(4, 40), GoldRow(5, 50)});
    }

    // Makes vault, Upgrades and the four tracks in that order, since each takes the ones before
    // it. Can be called again in the same test.
    void Build()
    {
        // The old Upgrades was given the old vault, so it goes before the vault is replaced.
        upgrades.reset();
        vault = std::make_unique<CurrenciesVault>(vaultSettings, temp.Folder());
        upgrades =
            std::make_unique<Upgrades>(settings, bulletRows, firepowerRows, goldRows, *vault, temp.Folder());
        firepower = std::make_unique<Firepower>(*upgrades, settings, firepowerRows);
        bullets = std::make_unique<BulletsPerSecond>(*upgrades, settings, bulletRows);
        goldDrop = std::make_unique<GoldDrop>(*upgrades, settings, goldRows);
        offline = std::make_unique<OfflineRevenue>(*upgrades, settings, goldRows);
        // Firepower, bullets, gold drop, offline: the saved record lists the tracks in this same
        // order (1, 0, 2, 3), so changing it here breaks the exact text the first test expects.
        for (Upgrade* track :
             std::vector<Upgrade*>{firepower.get(), bullets.get(), goldDrop.get(), offline.get()})
            track->Initialize();
        // Connected only after Initialize, so notices sent during start-up do not land in `told`.
        // Build does not empty `told` itself; tests clear it before the step they watch.
        connections.clear();
        connections.push_back(vault->OnCurrenciesChanged().Connect<&UpgradesTest::GoldChanged>(this));
        connections.push_back(upgrades->OnUpgradeChanged().Connect<&UpgradesTest::LevelChanged>(this));
    }
    int Gold() { return vault->GetCurrency(CurrencyType::Gold); }
    // Notes both the gold and the level at the moment of the notice, which shows what a listener
    // would read if it looked at the other value right then.
    void GoldChanged()
    {
        told.push_back("gold " + std::to_string(Gold()) + " at level " + std::to_string(firepower->Level()));
    }
    void LevelChanged()
    {
        told.push_back("level " + std::to_string(firepower->Level()) + " with gold " +
                       std::to_string(Gold()));
    }

    Platform::Time time;
    Platform::Scene scene{time};
    SingletonHome home{scene};
    Testing::TempDataFolder temp;
    CurrenciesVaultSettings vaultSettings{SaveLoadSettings("Currencies")};
    UpgradesSettings settings;
    FirepowerProvider firepowerRows;
    BulletsPerSecondProvider bulletRows;
    GoldProvider goldRows;
    // Members are destroyed from the last to the first: the connections go before the services,
    // the tracks before Upgrades, and Upgrades before the vault it spends from.
    std::unique_ptr<CurrenciesVault> vault;
    std::unique_ptr<Upgrades> upgrades;
    std::unique_ptr<Firepower> firepower;
    std::unique_ptr<BulletsPerSecond> bullets;
    std::unique_ptr<GoldDrop> goldDrop;
    std::unique_ptr<OfflineRevenue> offline;
    std::vector<Platform::Connection> connections;
    std::vector<std::string> told;
};

TEST_F(UpgradesTest, ATrackClimbsRowByRowAndRefusesThePurchaseAtItsMaximum)
{
    Build();
    vault->AddCurrency(CurrencyType::Gold, 1000);
    // The percent follows the level, not the damage: level 2 gives 100 + 10 = 110, although its
    // damage of 12 is 20% above level 1's 10.
    const struct
    {
        int level, price, damage, percent;
        bool max;
    } steps[] = {{1, 100, 10, 100, false}, {2, 200, 12, 110, false}, {3, 300, 15, 120, true}};
    int gold = 1000;
    for (const auto& s : steps)
    {
        SCOPED_TRACE("level " + std::to_string(s.level));
        EXPECT_EQ(firepower->Level(), s.level);
        EXPECT_EQ(firepower->GetPrice(), s.price);
        EXPECT_EQ(firepower->Damage(), s.damage);
        EXPECT_EQ(upgrades->Firepower(), s.damage);
        EXPECT_EQ(firepower->GetValue(), s.percent);
        EXPECT_EQ(firepower->IsMax(), s.max);
        // Gold is not what stops the last purchase: 1000 - 100 - 200 leaves 700, more than the 300
        // asked at level 3.
        const bool bought = upgrades->Upgrade(UpgradeType::Firepower, firepower->GetPrice());
        EXPECT_EQ(bought, !s.max);
        if (bought) gold -= s.price;
        EXPECT_EQ(Gold(), gold);
    }
    // At the maximum nothing was charged or saved, and the level still has its row at the next start.
    const std::string saved = temp.Read(upgradesFile);
    // Tracks the panel read are listed at level 1, in the order they were first read.
    EXPECT_EQ(Crypto::DecodeBase64(saved),
              R"({"Upgrades":[{"UpgradeType":1,"Lvl":3},{"UpgradeType":0,"Lvl":1},)"
              R"({"UpgradeType":2,"Lvl":1},{"UpgradeType":3,"Lvl":1}]})");
    // A price of 0 is covered by any purse, so only the maximum can refuse this one.
    EXPECT_FALSE(upgrades->Upgrade(UpgradeType::Firepower, 0));
    EXPECT_EQ(temp.Read(upgradesFile), saved);
    // Level 3 and the 700 gold now have to come back from the files.
    Build();
    EXPECT_EQ(firepower->Level(), 3);
    EXPECT_EQ(upgrades->Firepower(), 15);
    EXPECT_EQ(Gold(), 700);
}

TEST_F(UpgradesTest, APurchaseTheGoldDoesNotCoverOrWithANegativePriceChangesNothing)
{
    Build();
    vault->AddCurrency(CurrencyType::Gold, 99);
    told.clear();
    // One coin short: 99 against a price of 100.
    EXPECT_FALSE(upgrades->IsUpgradeAvailable(100));
    EXPECT_FALSE(upgrades->Upgrade(UpgradeType::Firepower, 100));
    EXPECT_FALSE(upgrades->Upgrade(UpgradeType::Firepower, -500)) << "a negative price would pay out";
    EXPECT_EQ(Gold(), 99);
    EXPECT_EQ(firepower->Level(), 1);
    EXPECT_TRUE(told.empty());
    // Build has already read the tracks, so this also shows that reading them writes no file; only
    // a purchase does.
    EXPECT_FALSE(temp.Has(upgradesFile));

    // Brings the purse to exactly 100. A price equal to the gold is covered and leaves 0. `told`
    // is cleared again because adding gold sends a notice too.
    vault->AddCurrency(CurrencyType::Gold, 1);
    told.clear();
    EXPECT_TRUE(upgrades->Upgrade(UpgradeType::Firepower, 100));
    // The purse tells first, while the level is still the old one.
    EXPECT_EQ(told, (std::vector<std::string>{"gold 0 at level 1", "level 2 with gold 0"}));
}

TEST_F(UpgradesTest, GoldTracksShareTheGoldTableAndBulletsFollowTheirRows)
{
    // Written before Build so the tracks load it: gold drop at 5 of 5 rows, offline revenue at 4
    // of 5, bullets at 2 of 2.
    Saver::WriteEncoded(temp.Folder(), settings.saveLoadSettings,
                        R"({"Upgrades":[{"UpgradeType":2,"Lvl":5},{"UpgradeType":3,"Lvl":4},)"
                        R"({"UpgradeType":0,"Lvl":2}]})");
    Build();
    EXPECT_TRUE(goldDrop->IsMax());
    EXPECT_FALSE(offline->IsMax());
    // Both gold tracks read one table, each at its own level: offline revenue takes the price of
    // row 4.
    EXPECT_EQ(offline->GetPrice(), 40);
    // 100 plus 10 for each level above the first: 100 + 4 * 10 = 140 at level 5, and 130 at level
    // 4 below.
    EXPECT_EQ(goldDrop->GetValue(), 140);
    EXPECT_EQ(offline->GetValue(), 130);
    ASSERT_NE(offline->CurrentRow(), nullptr);
    EXPECT_EQ(offline->CurrentRow()->Id(), "4");
    // For bullets the value is the row's count itself, not a percent.
    EXPECT_EQ(bullets->Count(), 6);
    EXPECT_EQ(bullets->GetValue(), 6);
    EXPECT_TRUE(bullets->IsMax());
    // Level 0 gives the same 100 as level 1 instead of falling to 90.
    EXPECT_EQ(Upgrade::PercentOf(0), 100);
    EXPECT_EQ(Upgrade::PercentOf(3), 120);
}

TEST_F(UpgradesTest, ASavedLevelPastTheLastRowIsPulledBackAndAMissingRowKeepsThePreviousValue)
{
    // Level 50 with only three rows: the track loads at level 3, the last one, with that row's
    // damage and price.
    Saver::WriteEncoded(temp.Folder(), settings.saveLoadSettings,
                        R"({"Upgrades":[{"UpgradeType":1,"Lvl":50}]})");
    Build();
    EXPECT_EQ(firepower->Level(), 3);
    EXPECT_EQ(upgrades->Firepower(), 15);
    EXPECT_EQ(firepower->GetPrice(), 300);

    // Rows that went away under a running game (a designer's refresh): the values stay as they were
    // rather than dropping to nothing.
    firepowerRows.Import({{"1", "10", "100"}, {"2", "12", "200"}});
    // The level is still 3 but its row is gone, so the update finds no damage to read and leaves
    // 15 in place.
    upgrades->UpdateFirepower();
    EXPECT_EQ(upgrades->Firepower(), 15);

    vault->AddCurrency(CurrencyType::Gold, 100);
    // These reads at level 1 matter: 4 bullets and price 50 are the values that have to be kept
    // below.
    EXPECT_EQ(bullets->Count(), 4);
    EXPECT_EQ(bullets->GetPrice(), 50);
    ASSERT_TRUE(upgrades->Upgrade(UpgradeType::BulletsPerSecond, 50));
    // Takes away the row of level 2 just after it was bought and before anything here has read its
    // 6 bullets. The track then still answers with level 1's 4 and 50.
    bulletRows.Import({{"1", "4", "50"}});
    EXPECT_EQ(bullets->Count(), 4);
    EXPECT_EQ(bullets->GetPrice(), 50);
}

} // namespace
} // namespace Veltmoor
