/*
 * Checks that a registry maps layer names to sorting values one to one. Declare adds a pair and
 * throws when the name or value would clash or is out of range; Find and Require look a value up
 * by name, and NameOf goes the other way. Every registry starts with Default, so it appears in the
 * expected lists and counts although no test declares it.
 */
#include "platform/render/SortingLayer.h"
#include "platform/render/SortingLayerRegistry.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Veltmoor::Platform;

namespace
{
// Returns the message of the invalid_argument that the call throws, or an empty string if it
// throws nothing, which then fails the search for the expected text. Other exception types pass
// through.
std::string ErrorOf(const auto& call)
{
    try
    {
        call();
    }
    catch (const std::invalid_argument& e)
    {
        return e.what();
    }
    return {};
}
} // namespace

TEST(SortingLayerRegistry, NamesLayersBackToFrontAndFindsThem)
{
    SortingLayerRegistry layers;
    EXPECT_EQ(layers.Find("Default"), SortingLayer::Default) << "known before anything is declared";
    layers.Declare("Foreground", 400);
    layers.Declare("Ground", SortingLayer::Ground);
    layers.Declare("Actors", SortingLayer::Actors);
    layers.Declare("Actors", SortingLayer::Actors); // again at its own value: nothing changes
    // Sorted by value, not by order of declaration: Foreground was declared first and comes last.
    EXPECT_EQ(layers.Names(), (std::vector<std::string_view>{"Ground", "Default", "Actors", "Foreground"}));
    EXPECT_EQ(layers.Require("Foreground"), 400);
    EXPECT_EQ(layers.NameOf(SortingLayer::Actors), "Actors");
    EXPECT_EQ(layers.NameOf(123), "");
    EXPECT_EQ(layers.Find("actors"), std::nullopt) << "names are case-sensitive";
}

TEST(SortingLayerRegistry, RefusesWhatWouldMakeANameAmbiguous)
{
    struct Case
    {
        const char* name;
        int value;
        const char* says; // part of the message
    };
    // 32768 is one past the largest signed 16-bit value.
    const Case cases[] = {
        {"", 5, "needs a name"},
        {"Actors", 150, "already declared at 100"},
        {"Units", 100, "\"Actors\" and \"Units\" would share 100"},
        {"Sky", -40000, "outside"},
        {"Sky", 32768, "outside"},
    };
    for (const Case& c : cases)
    {
        // A fresh registry per case, so one refusal cannot affect the next. The expected two names
        // are Default and Actors.
        SortingLayerRegistry layers;
        layers.Declare("Actors", 100);
        const std::string error = ErrorOf([&] { layers.Declare(c.name, c.value); });
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
        EXPECT_EQ(layers.Names().size(), 2u) << c.name << " left the layers as they were";
    }
}

TEST(SortingLayerRegistry, AnUnknownNameIsAnErrorThatNamesItAndTheKnownOnes)
{
    SortingLayerRegistry layers;
    layers.Declare("Actors", 100);
    // Unlike Find, which returns nullopt, Require throws for an unknown name.
    const std::string error = ErrorOf([&] { layers.Require("Actrs"); });
    EXPECT_NE(error.find("\"Actrs\""), std::string::npos) << error;
    EXPECT_NE(error.find("Default, Actors"), std::string::npos) << error;
}
