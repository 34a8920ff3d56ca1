// The worksheets shipped in data/balance/ load through the provider manager and make a playable game.
#include "game/balance/BalanceFolder.h"
#include "game/balance/ProviderManager.h"
#include "game/foundation/ConfigurationError.h"
#include "game/foundation/SingletonHome.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Veltmoor
{
namespace
{

const std::filesystem::path ShippedFolder = std::filesystem::path(VELTMOOR_SOURCE_DIR) / "data" / "balance";

// The game's content registers this template; these tests build it the same way without the content layer.
void RegisterProviders(Platform::Scene& scene, const std::filesystem::path& balanceFolder)
{
    scene.RegisterTemplate(ProviderManager::TemplateName,
                           [folder = BalanceFolder(balanceFolder)](Platform::GameObject& root)
                           { root.AddComponent<ProviderController>().Load(folder); });
}

class ShippedBalanceTest : public ::testing::Test
{
protected:
    Platform::Time time;
    Platform::Scene scene{time};
    SingletonHome home{scene};
};

TEST_F(ShippedBalanceTest, TheProviderManagerLoadsEveryWorksheetOnFirstUse)
{
    RegisterProviders(scene, ShippedFolder);
    ProviderManager* manager = ProviderManager::Instance();
    ASSERT_NE(manager, nullptr);
    const ProviderController& providers = manager->ProviderController();
    EXPECT_GE(providers.LevelProvider().DataCount(), 100);
    EXPECT_GE(providers.FirepowerProvider().DataCount(), 100);
    EXPECT_GE(providers.BulletsPerSecondProvider().DataCount(), 30);
    EXPECT_GE(providers.GoldProvider().DataCount(), 100);
    EXPECT_GT(providers.BonusesDropChanceProvider().DataCount(), 0);
    EXPECT_GT(providers.RewardChestDropChanceProvider().DataCount(), 0);
    EXPECT_EQ(providers.LocalizationProvider().GetLocalization(SystemLanguage::Russian, "level_win"),
              "Победа!");
    EXPECT_EQ(ProviderManager::Instance(), manager);
}

// Expected values of one level, from its size weights: a zombie of size s splits into two of size s - 1,
// so it takes its own health plus that of all its halves, and ends as 2^s small zombies that may drop gold.
double WaveHealth(const RemoteLevelSettings& level)
{
    double weights = 0, health = 0;
    const auto& infos = level.ZombiesInfo();
    for (const auto& info : infos)
    {
        const int size = static_cast<int>(info.ZombieSizeType());
        double tree = 0;
        for (int s = 0; s <= size; ++s)
            tree += (1 << (size - s)) * infos[static_cast<std::size_t>(s)].Health();
        weights += info.DropChance();
        health += info.DropChance() * tree;
    }
    return level.EnemiesOnLevel() * health / weights;
}

double SmallZombies(const RemoteLevelSettings& level)
{
    double weights = 0, smalls = 0;
    for (const auto& info : level.ZombiesInfo())
    {
        weights += info.DropChance();
        smalls += info.DropChance() * (1 << static_cast<int>(info.ZombieSizeType()));
    }
    return level.EnemiesOnLevel() * smalls / weights;
}

double GoldPerSmallZombie(const RemoteGoldSettings& gold)
{
    double coin = 0;
    for (const auto& face : gold.GoldsSettings())
        coin += static_cast<int>(face.GoldType()) * face.DropPercentChance() / 100.0;
    return gold.DropChance() / 100.0 * gold.GoldCountPerZombie() * coin;
}

template <typename Row> void ExpectEveryPurchaseCharged(const std::vector<Row>& rows, const char* track)
{
    // Row L's price is charged to go from L to L + 1, so the first purchase is row 1's.
    ASSERT_GT(rows.front().Price(), 0) << track << ": the first upgrade would be free";
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_GT(rows[i].Price(), rows[i - 1].Price()) << track << " row " << rows[i].Id();
}

TEST_F(ShippedBalanceTest, TablesMakeALongSmoothGame)
{
    RegisterProviders(scene, ShippedFolder);
    const ProviderController& providers = ProviderManager::Instance()->ProviderController();
    const auto& levels = providers.LevelProvider().AllData();
    const auto& firepower = providers.FirepowerProvider().AllData();
    const auto& bullets = providers.BulletsPerSecondProvider().AllData();
    const auto& gold = providers.GoldProvider().AllData();
    for (std::size_t i = 0; i < levels.size(); ++i)
        EXPECT_EQ(levels[i].BossHp() > 0, (i + 1) % 5 == 0) << "level " << levels[i].Id();
    ExpectEveryPurchaseCharged(firepower, "firepower");
    ExpectEveryPurchaseCharged(bullets, "bullets per second");
    ExpectEveryPurchaseCharged(gold, "gold");

    // A player who buys the cheapest upgrade of the four tracks whenever the purse allows. Each upgrade
    // should cost one to three levels of gold, and a level (boss or wave, hits only) should take about as
    // long as the ones before it: neither a wall nor a walkover.
    std::size_t f = 0, b = 0, g = 0, o = 0;
    double purse = 0, lastWave = 0;
    int bought = 0;
    for (std::size_t i = 0; i < levels.size(); ++i)
    {
        const RemoteLevelSettings& level = levels[i];
        const bool boss = level.BossHp() > 0;
        const double damagePerSecond = firepower[f].Firepower() * bullets[b].Count();
        const double seconds = (boss ? level.BossHp() : WaveHealth(level)) / damagePerSecond;
        EXPECT_GT(seconds, 3.0) << "level " << level.Id() << " is a walkover";
        EXPECT_LT(seconds, 60.0) << "level " << level.Id() << " is a wall";
        if (boss)
        {
            EXPECT_GT(seconds, 0.5 * lastWave) << "the boss of level " << level.Id() << " is weak";
        }
        else
        {
            lastWave = seconds;
        }
        if (i == 0)
        {
            EXPECT_LT(seconds, 30.0) << "level 1 must fall to the starting gun";
        }

        const double perSmall = GoldPerSmallZombie(gold[g]);
        purse += boss ? 2 * gold[g].BonusGold() + SmallZombies(level) / 2 * perSmall
                      : SmallZombies(level) * perSmall;
        for (;;)
        {
            std::size_t* cheapest = nullptr;
            int price = 0;
            const auto consider = [&](std::size_t& at, int rowCount, int rowPrice)
            {
                if (static_cast<int>(at) + 1 < rowCount && (cheapest == nullptr || rowPrice < price))
                    cheapest = &at, price = rowPrice;
            };
            consider(f, static_cast<int>(firepower.size()), firepower[f].Price());
            consider(b, static_cast<int>(bullets.size()), bullets[b].Price());
            consider(g, static_cast<int>(gold.size()), gold[g].Price());
            consider(o, static_cast<int>(gold.size()), gold[o].Price());
            if (cheapest == nullptr || price > purse) break;
            purse -= price;
            ++*cheapest;
            ++bought;
        }
        if ((i + 1) % 10 == 0)
        {
            if (i >= 10)
            {
                EXPECT_TRUE(bought >= 3 && bought <= 10)
                    << bought << " upgrades bought in levels " << i - 8 << " to " << i + 1;
            }
            bought = 0;
        }
    }
}

TEST_F(ShippedBalanceTest, AMissingTemplateOrABrokenWorksheetStopsStartUp)
{
    EXPECT_THROW(ProviderManager::Instance(), ConfigurationError);

    const std::filesystem::path broken = std::filesystem::temp_directory_path() / "veltmoor-broken-balance";
    std::filesystem::remove_all(broken);
    std::filesystem::copy(ShippedFolder, broken);
    std::ofstream(broken / "Level.csv", std::ios::app) << "121,x,2,0,1,1,1,1,1,1,1,1,1,1\n";
    try
    {
        BalanceFolder(broken).ReadEntries(BalanceSheet::Level);
        LevelProvider levels;
        BalanceFolder(broken).Load(levels);
        ADD_FAILURE() << "a broken level worksheet loaded";
    }
    catch (const ConfigurationError& e)
    {
        const std::string message = e.what();
        EXPECT_NE(message.find("Level.csv"), std::string::npos) << message;
        EXPECT_NE(message.find("row 122"), std::string::npos) << message;
        EXPECT_NE(message.find("EnemiesOnLevel"), std::string::npos) << message;
    }

    // A Level sheet with its header and no level would start the game with nothing to play.
    std::ofstream(broken / "Level.csv", std::ios::trunc)
        << "Id,EnemiesOnLevel,MaxOnScreen,BossHP,EnemyHp1,EnemyHp2,EnemyHp3,EnemyHp4,Drop1,Drop2,Drop3,Drop4,"
           "BonusDropChance,Crystals\n";
    RegisterProviders(scene, broken);
    try
    {
        ProviderManager::Instance();
        ADD_FAILURE() << "the game started without a level";
    }
    catch (const ConfigurationError& e)
    {
        EXPECT_NE(std::string(e.what()).find("no level rows"), std::string::npos) << e.what();
    }
    std::filesystem::remove_all(broken);
}

} // namespace
} // namespace Veltmoor
