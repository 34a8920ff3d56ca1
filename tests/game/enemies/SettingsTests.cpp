// The enemies' settings assets as shipped, and the errors a wrong one gives.
#include "game/enemies/ArenaSettings.h"
#include "game/enemies/BossAttackSettings.h"
#include "game/enemies/FirstBossSettings.h"
#include "game/enemies/HealthBarSettings.h"
#include "game/enemies/RagdollSettings.h"
#include "game/enemies/SecondBossSettings.h"
#include "game/enemies/ShadowsSettings.h"
#include "game/enemies/ThirdBossSettings.h"
#include "game/enemies/ZombieTypesSettings.h"
#include "game/foundation/ConfigurationError.h"
#include "game/foundation/SettingsFolder.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

using namespace Veltmoor;

namespace
{
// The path is fixed at build time, so the tests do not depend on the directory they are started
// from.
const SettingsFolder shipped{std::filesystem::path(VELTMOOR_SOURCE_DIR) / "data" / "settings"};

// Runs f and returns its configuration error as text. Any other exception passes through and fails
// the test. The fallback contains none of the fragments the tests search for, so a load that
// wrongly succeeds fails the search.
std::string ErrorOf(const std::function<void()>& f)
{
    try
    {
        f();
    }
    catch (const ConfigurationError& e)
    {
        return e.what();
    }
    return "no error";
}
} // namespace

TEST(EnemySettingsTest, ShippedSizeTableHasEverySizeWithItsStackYield)
{
    const ZombieTypesSettings types = ZombieTypesSettings::Load(shipped);
    // Each yield is twice the one before plus one: 1, 3, 7, 15.
    const int yields[] = {1, 3, 7, 15};
    // Starting from 0 also requires the smallest size to have a positive scale.
    float lastScale = 0.0f;
    for (int i = 0; i < 4; ++i)
    {
        const ZombieTypeData& data = types.GetZombieType(static_cast<ZombieSizeType>(i));
        EXPECT_EQ(data.SizeType(), static_cast<ZombieSizeType>(i));
        EXPECT_EQ(data.Settings().SizeType(), data.SizeType());
        EXPECT_EQ(data.Settings().HitableType(), HitableType::Zombie);
        EXPECT_EQ(data.Settings().ZombiesCountInStack(), yields[i]);
        EXPECT_GT(data.Size().x, lastScale) << "each size is larger";
        // Sizes count from 0 but skin names from 1, so size 0 wears zombie_skin_1.
        EXPECT_EQ(data.SkinName(), "zombie_skin_" + std::to_string(i + 1));
        EXPECT_FALSE(data.Settings().JumpClipNames().empty());
        lastScale = data.Size().x;
    }
    EXPECT_NO_THROW(shipped.Load<ArenaSettings>());
    EXPECT_NO_THROW(shipped.Load<RagdollSettings>());
    EXPECT_NO_THROW(shipped.Load<HealthBarSettings>());
    EXPECT_NO_THROW(shipped.Load<ShadowsSettings>());
}

TEST(EnemySettingsTest, WrongAssetsNameWhatToFix)
{
    Platform::Testing::TempDir dir;
    const SettingsFolder folder(dir.Path());
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before any load reads it.
    auto write = [&](const std::string& name, const std::string& text)
    { std::ofstream(folder.FileOf(name)) << text; };
    // This asset is valid and declares size 0. The rows below refer to it by file name, so each
    // error comes from the table and not from here.
    write("Small", R"({"hitableType": 1, "sizeType": 0, "moveSpeed": 1, "effectTime": 0.1,
        "delayBetweenEffects": 0.1, "effectColor": {"r": 1, "g": 1, "b": 1, "a": 1},
        "startRotation": {"x": 0, "y": 0}, "zombiesCountInStack": 1, "jumpClip": [{"name": "jump"}]})");
    const std::string row = R"({"sizeType": 0, "size": {"x": 1, "y": 1}, "settings": "Small", "skin": "s"})";

    // A table with a single size loads without complaint; the error appears only when a missing
    // size is asked for.
    write("ZombieTypesSettings", R"({"zombieTypes": [)" + row + "]}");
    const ZombieTypesSettings one = ZombieTypesSettings::Load(folder);
    EXPECT_NE(ErrorOf([&] { one.GetZombieType(ZombieSizeType::Size3); }).find("size 3"), std::string::npos);

    // The same valid row twice gives a duplicate size, which is already refused at load.
    write("ZombieTypesSettings", R"({"zombieTypes": [)" + row + "," + row + "]}");
    EXPECT_NE(ErrorOf([&] { ZombieTypesSettings::Load(folder); }).find("listed twice"), std::string::npos);

    // The row says size 1 while the asset it names says 0, and the load must notice the
    // disagreement.
    write("ZombieTypesSettings",
          R"({"zombieTypes": [{"sizeType": 1, "size": {"x": 1, "y": 1}, "settings": "Small",
        "skin": "s"}]})");
    EXPECT_NE(ErrorOf([&] { ZombieTypesSettings::Load(folder); }).find("sizeType differs"),
              std::string::npos);

    // The distance is valid, so only the opacity, above the 255 that stands for full, can cause
    // the error. The message must name both the file and the field.
    write("ShadowsSettings", R"({"minDistance": 2, "maxOpacity": 300})");
    const std::string opacity = ErrorOf([&] { folder.Load<ShadowsSettings>(); });
    EXPECT_NE(opacity.find("ShadowsSettings.json"), std::string::npos) << opacity;
    EXPECT_NE(opacity.find("maxOpacity"), std::string::npos) << opacity;
}

TEST(EnemySettingsTest, ShippedBossAssetsLoadAndAWrongOneNamesTheField)
{
    EXPECT_EQ(shipped.Load<BossAttackSettings>().Bosses().size(), 3u);
    EXPECT_EQ(shipped.Load<FirstBossSettings>().MovePointsAsset(), "FirstBossPath");
    EXPECT_GT(shipped.Load<SecondBossSettings>().BulletVolleyDelay(), 0.0f);
    EXPECT_GT(shipped.Load<ThirdBossSettings>().MoveDelay(), 0.0f);

    Platform::Testing::TempDir dir;
    const SettingsFolder folder(dir.Path());
    // One wrong value for one asset, with the field name that the error must contain.
    struct Case
    {
        const char* asset;
        const char* pointer; // the JSON value replaced
        nlohmann::json value;
        const char* named;
    };
    const Case cases[] = {
        {"SecondBossSettings", "/shootDelay", 0, "shootDelay"},
        {"SecondBossSettings", "/minDistanceToUp", -50, "minDistanceToUp"},
        {"SecondBossSettings", "/zombieVolleyDelay", -1, "zombieVolleyDelay"},
        {"ThirdBossSettings", "/shellSettings/moveSpeed", 0, "moveSpeed"},
        {"ThirdBossSettings", "/deathEffect", "", "deathEffect"},
        {"BossAttackSettings", "/bosses", nlohmann::json::array(), "bosses"},
        {"BossAttackSettings", "/bosses/0/boss", "", "boss"},
    };
    for (const Case& c : cases)
    {
        // Each case starts from a fresh copy of the shipped asset and changes one value, so the
        // error can only come from that value. Writing replaces the file left by an earlier case.
        nlohmann::json asset = nlohmann::json::parse(std::ifstream(shipped.FileOf(c.asset)));
        // A pointer to a key that does not exist would add the key instead of failing, so a
        // misspelt path would leave the real field untouched.
        asset[nlohmann::json::json_pointer(c.pointer)] = c.value;
        std::ofstream(folder.FileOf(c.asset)) << asset.dump();
        const std::string error = ErrorOf(
            [&]
            {
                // The settings type is a template argument and must be known at compile time, so
                // the asset's name picks the call. An asset added to the table needs a line here
                // too; without one nothing is loaded and the case reports "no error".
                if (std::string(c.asset) == "SecondBossSettings") folder.Load<SecondBossSettings>();
                if (std::string(c.asset) == "ThirdBossSettings") folder.Load<ThirdBossSettings>();
                if (std::string(c.asset) == "BossAttackSettings") folder.Load<BossAttackSettings>();
            });
        EXPECT_NE(error.find(c.named), std::string::npos) << c.pointer << ": " << error;
    }
}
