// The worksheets shipped in data/balance/ load through the provider manager and make a playable game.
#include "game/balance/BalanceFolder.h"
#include "game/balance/ProviderManager.h"
#include "game/balance/ProvidersTemplate.h"
#include "game/foundation/ConfigurationError.h"
#include "game/foundation/SingletonHome.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace Veltmoor
{
namespace
{

const std::filesystem::path ShippedFolder = std::filesystem::path(VELTMOOR_SOURCE_DIR) / "data" / "balance";

class ShippedBalanceTest : public ::testing::Test
{
protected:
    Platform::Time time;
    Platform::Scene scene{time};
    SingletonHome home{scene};
};

TEST_F(ShippedBalanceTest, TheProviderManagerLoadsEveryWorksheetOnFirstUse)
{
    ProvidersTemplate::Register(scene, ShippedFolder);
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

TEST_F(ShippedBalanceTest, TablesMakeALongSmoothGame)
{
    ProvidersTemplate::Register(scene, ShippedFolder);
    const ProviderController& providers = ProviderManager::Instance()->ProviderController();
    const auto& levels = providers.LevelProvider().AllData();
    for (std::size_t i = 0; i < levels.size(); ++i)
        EXPECT_EQ(levels[i].BossHp() > 0, (i + 1) % 5 == 0) << "level " << levels[i].Id();

    // Level 1 falls to the starting gun in well under half a minute, hits only.
    const RemoteLevelSettings& first = levels.front();
    const int damagePerSecond = providers.FirepowerProvider().AllData().front().Firepower() *
                                providers.BulletsPerSecondProvider().AllData().front().Count();
    int weightSum = 0, worstTree = 0;
    for (const auto& info : first.ZombiesInfo())
        if (info.DropChance() > 0)
        {
            weightSum += info.DropChance();
            int tree = 0; // a zombie and all the halves it splits into
            for (int s = 0; s <= static_cast<int>(info.ZombieSizeType()); ++s)
                tree += (1 << (static_cast<int>(info.ZombieSizeType()) - s)) *
                        first.ZombiesInfo()[static_cast<std::size_t>(s)].Health();
            worstTree = std::max(worstTree, tree);
        }
    ASSERT_GT(weightSum, 0);
    EXPECT_LT(first.EnemiesOnLevel() * worstTree / damagePerSecond, 30);

    // Prices grow every level of every track.
    const auto& firepower = providers.FirepowerProvider().AllData();
    for (std::size_t i = 2; i < firepower.size(); ++i)
        EXPECT_GT(firepower[i].Price(), firepower[i - 1].Price());
    const auto& gold = providers.GoldProvider().AllData();
    for (std::size_t i = 2; i < gold.size(); ++i)
        EXPECT_GT(gold[i].Price(), gold[i - 1].Price());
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
    std::filesystem::remove_all(broken);
}

} // namespace
} // namespace Veltmoor
