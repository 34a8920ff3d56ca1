// The booster shop's settings: a kind left out, given twice or without packs, or a pack id that names no
// pack, stops start-up with a message naming it rather than failing when a player presses a button.
#include "game/economy/boosters/BoosterShopSettings.h"
#include "game/foundation/ConfigurationError.h"
#include "game/foundation/SettingsReader.h"

#include <gtest/gtest.h>

#include <string>

namespace Veltmoor
{
namespace
{

std::string Entry(const char* kind, const char* packs = R"([{"packId": "TripleShotSmall"}])")
{
    return std::string(R"({"boosterType": ")") + kind +
           R"(", "headerId": "h", "descriptionId": "d", "packs": )" + packs + "}";
}

TEST(BoosterShopSettingsTest, AnIncompleteShopIsRefusedNamingWhatIsWrong)
{
    const std::string all = Entry("TripleShot") + "," + Entry("SmallCannon") + "," + Entry("SecondTurret");
    const struct
    {
        std::string entries;
        const char* named;
    } cases[] = {
        {Entry("TripleShot") + "," + Entry("SmallCannon"), "SecondTurret"},
        {all + "," + Entry("SmallCannon"), "given twice"},
        {Entry("TripleShot", "[]") + "," + Entry("SmallCannon") + "," + Entry("SecondTurret"), "packs"},
        {Entry("TripleShot", R"([{"packId": "TripleShotHuge"}])") + "," + Entry("SmallCannon") + "," +
             Entry("SecondTurret"),
         "TripleShotHuge"},
    };
    for (const auto& c : cases)
    {
        const std::string json = R"({"boosterShopData": [)" + c.entries + R"(], "buyBoosterClip": "b"})";
        try
        {
            BoosterShopSettings::Read(SettingsReader::FromText(json, "BoosterShopSettings.json"));
            ADD_FAILURE() << "accepted: " << c.named;
        }
        catch (const ConfigurationError& e)
        {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
    const BoosterShopSettings shop = BoosterShopSettings::Read(SettingsReader::FromText(
        R"({"boosterShopData": [)" + all + R"(], "buyBoosterClip": "b"})", "BoosterShopSettings.json"));
    ASSERT_NE(shop.GetBoosterShopData(BonusType::SmallCannon), nullptr);
    EXPECT_EQ(shop.GetBoosterShopData(BonusType::Laser), nullptr);
}

} // namespace
} // namespace Veltmoor
