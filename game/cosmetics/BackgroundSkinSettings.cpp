/*
 * Loads a background in two steps: Read takes plain names and numbers from the settings, then Bind
 * resolves them to textures and an achievement. Until Bind has run, the second texture and the
 * achievement stay unset.
 */
#include "game/cosmetics/BackgroundSkinSettings.h"

#include "game/achievements/AchievementsSettings.h"
#include "game/foundation/ConfigurationError.h"
#include "game/foundation/SettingsReader.h"

namespace Veltmoor::Skin
{

BackgroundSkinSettings BackgroundSkinSettings::Read(const SettingsReader& reader)
{
    BackgroundSkinSettings s;
    s.ReadSkin(reader, SkinType::Background);
    s.secondSkinName = reader.GetString("secondSkin");
    s.achievementName = reader.GetString("achievementUnlocker");
    // Not checked here, since the number of stages is known only once Bind has found the
    // achievement.
    s.achievementStage = reader.GetInt("achievementStage");
    return s;
}

void BackgroundSkinSettings::Bind(const Platform::TextureStore& textures,
                                  const Achievements::AchievementsSettings& achievements,
                                  const std::string& where)
{
    BindSkin(textures, where);
    secondSkin = FindTexture(textures, secondSkinName, where + ".secondSkin");
    // Only a pointer is kept, so the achievements settings must outlive this background.
    achievementUnlocker = &achievements.Get(achievementName, where + ".achievementUnlocker");
    // Stages count from 0: an achievement with 3 stages accepts 0, 1 and 2, and 3 throws.
    if (achievementStage < 0 || achievementStage >= static_cast<int>(achievementUnlocker->Stages().size()))
        throw ConfigurationError(where + ".achievementStage is " + std::to_string(achievementStage) +
                                 ", but \"" + achievementName + "\" has " +
                                 std::to_string(achievementUnlocker->Stages().size()) + " stages");
}

} // namespace Veltmoor::Skin
