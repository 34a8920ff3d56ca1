// The player's settings assets: the shipped ones read, and a wrong value stops start-up naming its field.
#include "game/foundation/ConfigurationError.h"
#include "game/foundation/SettingsFolder.h"
#include "game/player/PlayerIdleTweenSettings.h"
#include "game/player/PlayerSettings.h"
#include "platform/render/SortingLayerRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Veltmoor
{
namespace
{

TEST(PlayerSettings, TheShippedAssetsReadAndAWrongValueIsRefusedByName)
{
    Platform::SortingLayerRegistry layers;
    // Assets name their sorting layer as text and the registry turns it into a number, so the
    // layer must be declared before reading. "Actors" becomes 100 below, while the undeclared
    // "Actor" is refused.
    layers.Declare("Actors", 100);
    // Points at the settings in the source tree, so an edit to those assets that breaks a rule
    // fails here.
    const SettingsFolder shipped(std::filesystem::path(VELTMOOR_SOURCE_DIR) / "data" / "settings");
    const PlayerSettings player =
        PlayerSettings::Read(SettingsReader::FromFile(shipped.FileOf(PlayerSettings::AssetName)), layers);
    EXPECT_EQ(player.HitableType(), HitableType::Player);
    EXPECT_EQ(player.SortingLayer(), 100);
    EXPECT_GT(player.MoveSpeed(), 0.0f);
    const PlayerIdleTweenSettings idle = shipped.Load<PlayerIdleTweenSettings>();
    EXPECT_LT(idle.LeftPositionX(), idle.RightPositionX());

    // Each row breaks exactly one field and keeps the others valid, so the error can be traced to
    // that field. The last two differ on purpose: a value outside the enum and a missing key must
    // both name hitableType.
    const struct
    {
        const char* json;
        const char* field;
    } wrong[] = {
        {R"({"hitableType":0,"sortingLayer":"Actor","orderInLayerModifier":0,"maxHealth":1,"moveSpeed":0.1})",
         "sortingLayer"},
        {R"({"hitableType":0,"sortingLayer":"Actors","orderInLayerModifier":0,"maxHealth":1,"moveSpeed":-1})",
         "moveSpeed"},
        {R"({"hitableType":0,"sortingLayer":"Actors","orderInLayerModifier":0,"maxHealth":0,"moveSpeed":0.1})",
         "maxHealth"},
        {R"({"hitableType":9,"sortingLayer":"Actors","orderInLayerModifier":0,"maxHealth":1,"moveSpeed":0.1})",
         "hitableType"},
        {R"({"sortingLayer":"Actors","orderInLayerModifier":0,"maxHealth":1,"moveSpeed":0.1})",
         "hitableType"},
    };
    for (const auto& w : wrong)
    {
        try
        {
            PlayerSettings::Read(SettingsReader::FromText(w.json, "PlayerSettings.json"), layers);
            // Reached only when Read returns normally. The failure is recorded without stopping,
            // so the remaining rows still run.
            ADD_FAILURE() << "accepted: " << w.json;
        }
        catch (const ConfigurationError& e)
        {
            EXPECT_NE(std::string(e.what()).find(w.field), std::string::npos) << e.what();
        }
    }
    // Zero is refused for the duration even though both marks are valid.
    EXPECT_THROW(
        PlayerIdleTweenSettings::Read(SettingsReader::FromText(
            R"({"leftPositionX":-2,"rightPositionX":2,"moveDuration":0})", "PlayerIdleTweenSettings.json")),
        ConfigurationError)
        << "a trip of no time";
}

} // namespace
} // namespace Veltmoor
