/*
 * Resolves a sorting layer from settings text by looking its name up in a registry, which yields
 * the declared order. A name that was not declared, or a value that is not a string, raises
 * ConfigurationError.
 */
#include "game/foundation/ConfigurationError.h"
#include "game/foundation/SettingsReader.h"
#include "platform/render/SortingLayerRegistry.h"

#include <gtest/gtest.h>

#include <string>

using namespace Veltmoor;

TEST(SettingsReader, SortingLayersAreReadByTheirDeclaredNames)
{
    Platform::SortingLayerRegistry layers;
    layers.Declare("Foreground", 400);
    const SettingsReader good =
        SettingsReader::FromText(R"({"turret": {"sortingLayer": "Foreground"}})", "TurretSettings.json");
    EXPECT_EQ(good.Child("turret").GetSortingLayer("sortingLayer", layers), 400);

    const SettingsReader misspelt =
        SettingsReader::FromText(R"({"turret": {"sortingLayer": "Foregrund"}})", "TurretSettings.json");
    try
    {
        misspelt.Child("turret").GetSortingLayer("sortingLayer", layers);
        FAIL() << "an unknown layer was accepted";
    }
    catch (const ConfigurationError& e)
    {
        const std::string message = e.what();
        // The path has to include the parent, although the lookup runs on the child reader. The
        // unquoted Foreground can't match the misspelt value, so it shows that the message also
        // mentions the declared layer.
        for (const char* part : {"TurretSettings.json", "turret.sortingLayer", "\"Foregrund\"", "Foreground"})
            EXPECT_NE(message.find(part), std::string::npos) << part << " in: " << message;
    }
    // Even 400, the order that Foreground is declared with, is refused.
    const SettingsReader number = SettingsReader::FromText(R"({"sortingLayer": 400})", "TurretSettings.json");
    EXPECT_THROW(number.GetSortingLayer("sortingLayer", layers), ConfigurationError) << "a number is no name";
}
