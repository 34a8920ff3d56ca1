#pragma once
// A background: the far picture (the skin), the near layer drawn over it (the second skin), and the
// achievement stage whose completion unlocks it.
#include "game/cosmetics/SkinSettings.h"

namespace Veltmoor::Achievements
{
class Achievement;
class AchievementsSettings;
} // namespace Veltmoor::Achievements

namespace Veltmoor::Skin
{

class BackgroundSkinSettings final : public SkinSettings
{
public:
    /// The skin fields, "secondSkin", "achievementUnlocker" (an achievement's name) and
    /// "achievementStage".
    static BackgroundSkinSettings Read(const SettingsReader& reader);
    /// Finds the pictures and the achievement; an unknown one, or a stage the achievement does not have,
    /// is a ConfigurationError naming `where`.
    void Bind(const Platform::TextureStore& textures, const Achievements::AchievementsSettings& achievements,
              const std::string& where);

    Platform::TextureId SecondSkin() const { return secondSkin; }
    const Achievements::Achievement* AchievementUnlocker() const { return achievementUnlocker; }
    int AchievementStage() const { return achievementStage; }
    /// For tests and tools.
    void SetUnlock(const Achievements::Achievement* achievement, int stage,
                   Platform::TextureId second = Platform::NoTexture)
    {
        achievementUnlocker = achievement;
        achievementStage = stage;
        secondSkin = second;
    }

private:
    std::string secondSkinName, achievementName;
    Platform::TextureId secondSkin = Platform::NoTexture;
    const Achievements::Achievement* achievementUnlocker = nullptr;
    int achievementStage = 0;
};

} // namespace Veltmoor::Skin
