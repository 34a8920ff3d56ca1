/*
 * Builds the level settings from the asset's fields; the achievements are read as names only, so
 * their pointers stay null until SetAchievements.
 */
#include "game/level/LevelSettings.h"

#include "game/foundation/SettingsReader.h"

namespace Veltmoor
{

LevelSettings LevelSettings::Read(const SettingsReader& reader)
{
    LevelSettings settings(reader.GetSaveLoadSettings("saveLoadSettings"));
    settings.startLevelAchievementName = reader.GetString("startLevelAchievement");
    settings.completeLevelAchievementName = reader.GetString("completeLevelAchievement");
    return settings;
}

} // namespace Veltmoor
