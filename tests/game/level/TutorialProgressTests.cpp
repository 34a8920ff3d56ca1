/*
 * Checks how the tutorial stage is kept under a preference key and whether the shipped starting
 * gold is enough for a first upgrade. The stage tests write a name into a PreferenceStore over a
 * temporary folder and read it back through TutorialProgress, or go the other way. The gold test
 * needs no stored stage: it reads the real settings file and worksheets below VELTMOOR_SOURCE_DIR,
 * so a change to the balance data alone can make it fail.
 */
#include "game/level/TutorialProgress.h"

#include "game/foundation/SettingsReader.h"
#include "game/level/TutorialSettings.h"
#include "platform/device/PreferenceStore.h"
#include "tests/game/foundation/TempDataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Veltmoor
{
namespace
{

TEST(TutorialProgress, TheStoredNameGivesTheStageAndAnythingElseStartsTheTutorial)
{
    struct Case
    {
        const char* stored; // nullptr: nothing stored
        TutorialStage stage;
    };
    // Names match exactly, so "complete" in lower case isn't Complete and starts the tutorial, as
    // an unknown name does.
    for (const Case& c :
         {Case{nullptr, TutorialStage::FirstLevel}, Case{"", TutorialStage::FirstLevel},
          Case{"  \t", TutorialStage::FirstLevel}, Case{"Upgrade", TutorialStage::Upgrade},
          Case{"Complete", TutorialStage::Complete}, Case{"complete", TutorialStage::FirstLevel},
          Case{"Finished", TutorialStage::FirstLevel}})
    {
        Testing::TempDataFolder temp;
        Platform::PreferenceStore preferences(temp.Folder());
        if (c.stored) preferences.SetString("Stage", c.stored);
        const TutorialSettings settings(100, "Stage");
        EXPECT_EQ(TutorialProgress(settings, preferences).CurrentStage(), c.stage)
            << (c.stored ? c.stored : "none");
    }
}

TEST(TutorialProgress, AStageSetIsStoredForTheNextRun)
{
    Testing::TempDataFolder temp;
    const TutorialSettings settings(100, "Stage");
    {
        // The inner block destroys this store before the second one opens the folder, so the stage
        // has to come from what was written there.
        Platform::PreferenceStore preferences(temp.Folder());
        TutorialProgress(settings, preferences).SetStage(TutorialStage::Upgrade);
    }
    Platform::PreferenceStore again(temp.Folder());
    EXPECT_EQ(again.GetString("Stage"), "Upgrade");
    EXPECT_EQ(TutorialProgress(settings, again).CurrentStage(), TutorialStage::Upgrade);
}

// The level-1 price of a track in its shipped worksheet.
int FirstPrice(const char* sheet)
{
    std::ifstream in(std::filesystem::path(VELTMOOR_SOURCE_DIR) / "data" / "balance" / sheet);
    std::string header, row, cell;
    std::getline(in, header);
    std::getline(in, row);
    std::stringstream names(header), values(row);
    std::string name;
    // Header and row are read in step, so a cell belongs to the name at the same position:
    // "Id,Price" over "1,50" gives 50.
    while (std::getline(names, name, ',') && std::getline(values, cell, ','))
        if (name == "Price") return std::stoi(cell);
    return -1;
}

// The gold a new player gets for the upgrade stage must buy the first level of any track, or the finger
// points at a button that cannot be pressed.
TEST(TutorialSettings, TheShippedStartingGoldBuysTheFirstUpgradeOfEveryTrack)
{
    const TutorialSettings settings = TutorialSettings::Read(SettingsReader::FromFile(
        std::filesystem::path(VELTMOOR_SOURCE_DIR) / "data" / "settings" / "TutorialSettings.json"));
    for (const char* sheet : {"BulletCount.csv", "BulletFirepower.csv", "Gold.csv"})
    {
        const int price = FirstPrice(sheet);
        // FirstPrice returns -1 for a missing file or column, and even a starting gold of 0 would
        // pass against that.
        ASSERT_GT(price, 0) << sheet;
        EXPECT_GE(settings.DefaultGoldCount(), price) << sheet;
    }
}

} // namespace
} // namespace Veltmoor
