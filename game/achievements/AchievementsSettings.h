#pragma once
// Settings asset of the achievements (data/settings/AchievementsSettings.json): the save file of the
// counters and every achievement asset. The assets stay where they are for the asset's life, so others
// may hold pointers to them.
#include "game/achievements/Achievement.h"
#include "game/foundation/SaveLoadSettings.h"

#include <string_view>
#include <vector>

namespace Veltmoor::Achievements
{

class AchievementsSettings
{
public:
    static constexpr const char* AssetName = "AchievementsSettings";

    /// Reads the asset; two achievements of one name are a ConfigurationError.
    static AchievementsSettings Read(const SettingsReader& reader);
    /// For tests and tools.
    AchievementsSettings(::Veltmoor::SaveLoadSettings saveLoadSettings, std::vector<Achievement> achievements)
        : saveLoadSettings(std::move(saveLoadSettings)), achievements(std::move(achievements))
    {
    }

    const ::Veltmoor::SaveLoadSettings& SaveLoadSettings() const { return saveLoadSettings; }
    const std::vector<Achievement>& Achievements() const { return achievements; }
    /// The asset of that name, or nullptr.
    const Achievement* Find(std::string_view name) const;
    /// The asset of that name; an unknown one is a ConfigurationError naming `field`.
    const Achievement& Get(std::string_view name, std::string_view field) const;
    /// Whether `achievement` is one of this asset's.
    bool Contains(const Achievement* achievement) const;

private:
    ::Veltmoor::SaveLoadSettings saveLoadSettings;
    std::vector<Achievement> achievements;
};

} // namespace Veltmoor::Achievements
