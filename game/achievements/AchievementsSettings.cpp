/*
 * Reads the achievement assets into one vector and answers lookups in it by name or by address.
 * Find, Get and Contains scan linearly, and Get builds on Find, turning its nullptr into an error.
 */
#include "game/achievements/AchievementsSettings.h"

#include "game/foundation/ConfigurationError.h"
#include "game/foundation/SettingsReader.h"

#include <string>

namespace Veltmoor::Achievements
{

AchievementsSettings AchievementsSettings::Read(const SettingsReader& reader)
{
    std::vector<Achievement> achievements;
    for (const SettingsReader& element : reader.Elements("achievements"))
    {
        Achievement achievement = Achievement::Read(element);
        // Find returns the first match, so a second achievement of the same name could not be
        // reached by name.
        for (const Achievement& earlier : achievements)
            if (earlier.Name() == achievement.Name())
                element.Fail("name", "\"" + achievement.Name() + "\" is given to two achievements");
        achievements.push_back(std::move(achievement));
    }
    return AchievementsSettings(reader.GetSaveLoadSettings("saveLoadSettings"), std::move(achievements));
}

const Achievement* AchievementsSettings::Find(std::string_view name) const
{
    for (const Achievement& achievement : achievements)
        if (achievement.Name() == name) return &achievement;
    return nullptr;
}

const Achievement& AchievementsSettings::Get(std::string_view name, std::string_view field) const
{
    if (const Achievement* found = Find(name)) return *found;
    throw ConfigurationError(std::string(field) + " names the achievement \"" + std::string(name) +
                             "\", which AchievementsSettings does not have");
}

bool AchievementsSettings::Contains(const Achievement* achievement) const
{
    // Compares addresses, not names: a copy of an achievement is not contained, and neither is
    // nullptr. The pointer is not dereferenced, so one from elsewhere just gives false.
    for (const Achievement& a : achievements)
        if (&a == achievement) return true;
    return false;
}

} // namespace Veltmoor::Achievements
