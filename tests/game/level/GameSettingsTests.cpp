/*
 * Flips the switches and looks at what reaches the disk, by decrypting the save file and by
 * building a second GameSettings on the same folder. Creating the settings writes no file; the
 * first flip does.
 */
#include "game/level/GameSettings.h"

#include "game/foundation/JsonRecord.h"
#include "game/foundation/Loader.h"
#include "tests/game/foundation/TempDataFolder.h"

#include <gtest/gtest.h>

namespace Veltmoor
{
namespace
{

TEST(GameSettings, AFreshInstallHasEverythingOnAndEachFlipIsSavedAsTheThreeSwitches)
{
    Testing::TempDataFolder temp;
    GameSettings::SaveFile file;
    GameSettings settings(file, temp.Folder());
    EXPECT_TRUE(settings.Data().IsMusicOn());
    EXPECT_TRUE(settings.Data().IsSoundsOn());
    EXPECT_TRUE(settings.Data().IsHapticOn());
    EXPECT_FALSE(Loader::IsFileExist(temp.Folder(), file.saveLoadSettings)) << "nothing to save yet";

    settings.ChangeSoundsState();
    // Reads the file itself, so a change made only in memory would not pass.
    EXPECT_EQ(JsonRecord::ToText(Loader::LoadWithCrypto<SettingsData>(temp.Folder(), file.saveLoadSettings)),
              R"({"IsMusicOn":true,"IsSoundsOn":false,"IsHapticOn":true})");

    settings.ChangeMusicState();
    settings.ChangeMusicState();
    // Starts from the saved file, with no state shared with the first instance.
    GameSettings reloaded(file, temp.Folder());
    EXPECT_TRUE(reloaded.Data().IsMusicOn()) << "flipped twice, saved twice, on again";
    EXPECT_FALSE(reloaded.Data().IsSoundsOn());
}

} // namespace
} // namespace Veltmoor
