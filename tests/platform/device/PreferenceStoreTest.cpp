/*
 * Checks that the preference store keeps its strings across a save and reload, sets a damaged file
 * aside and refuses text that is not UTF-8. The tests write through one store, call Save and then
 * read through a new store over the same DataFolder, which has only the file to go by.
 */
#include "platform/device/PreferenceStore.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace Veltmoor::Platform
{
namespace
{
using Testing::TempDir;

class PreferenceStoreTest : public testing::Test
{
protected:
    TempDir temp;
    DataFolder folder = *DataFolder::Open(temp.Path());
};

TEST_F(PreferenceStoreTest, ValuesSurviveASaveAndReload)
{
    {
        PreferenceStore store(folder);
        EXPECT_EQ(store.GetString("TutorialStage"), "");
        EXPECT_EQ(store.GetString("TutorialStage", "Start"), "Start");
        EXPECT_TRUE(store.SetString("TutorialStage", "Shoot"));
        // Key and value hold characters that JSON must escape, and the value Cyrillic text as
        // well, so a slip in escaping or encoding shows after the reload.
        EXPECT_TRUE(store.SetString("quote\"and\\slash", "Привет, \"мир\"\n"));
        EXPECT_TRUE(store.SetString("empty", ""));
        EXPECT_TRUE(store.SetString("gone", "soon"));
        store.DeleteKey("gone");
        // Deleting a key that was never set must not disturb the save that follows.
        store.DeleteKey("never there");
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore reloaded(folder);
    EXPECT_EQ(reloaded.GetString("TutorialStage"), "Shoot");
    EXPECT_EQ(reloaded.GetString("quote\"and\\slash"), "Привет, \"мир\"\n");
    EXPECT_TRUE(reloaded.HasKey("empty"));
    EXPECT_EQ(reloaded.GetString("empty", "fallback"), "") << "a stored empty value is not a missing one";
    EXPECT_FALSE(reloaded.HasKey("gone"));
}

TEST_F(PreferenceStoreTest, DamagedFileGivesAnEmptyStoreAndIsKeptAside)
{
    // In order: text cut off inside a string, an array as the root, a number where a string
    // belongs, an empty file, bytes that are not UTF-8, and JSON that is valid but no object. The
    // explicit length 3 keeps the leading zero byte, which would otherwise end the text at once.
    const std::string damaged[] = {"{\"TutorialStage\": \"Sho",
                                   "[\"a\", \"b\"]",
                                   "{\"count\": 3}",
                                   "",
                                   std::string("\x00\xff\xfe", 3),
                                   "null"};
    for (const std::string& contents : damaged)
    {
        SCOPED_TRACE("contents \"" + contents + "\"");
        // Each case gets a folder of its own, so the set-aside file is called corrupt-1 every
        // time.
        TempDir dir;
        DataFolder data = *DataFolder::Open(dir.Path());
        ASSERT_TRUE(data.WriteAllText(PreferenceStore::DefaultFileName, contents));

        PreferenceStore store(data);
        EXPECT_FALSE(store.HasKey("TutorialStage"));
        EXPECT_EQ(data.ReadAllText("preferences.json.corrupt-1"), contents) << "the damaged file is kept";

        EXPECT_TRUE(store.SetString("TutorialStage", "Start"));
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(PreferenceStore(data).GetString("TutorialStage"), "Start");
    }
}

TEST_F(PreferenceStoreTest, TextThatIsNotUtf8IsRefusedWithoutHarmingTheStore)
{
    PreferenceStore store(folder);
    ASSERT_TRUE(store.SetString("kept", "value"));
    EXPECT_FALSE(store.SetString("bad", "\xff\xfe"));
    // The byte C3 opens a two-byte sequence that nothing completes; keys are checked just as
    // values are.
    EXPECT_FALSE(store.SetString("\xc3", "value"));
    EXPECT_FALSE(store.HasKey("bad"));
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(folder).GetString("kept"), "value");
}

} // namespace
} // namespace Veltmoor::Platform
