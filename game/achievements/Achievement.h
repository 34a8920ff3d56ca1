#pragma once
// One staged achievement as authored: what it counts, the counter values that complete its stages (in
// rising order; the last is the counter's ceiling), and whether completing a stage is announced.
#include "game/achievements/AchievementType.h"

#include <string>
#include <vector>

namespace Veltmoor
{
class SettingsReader;
}

namespace Veltmoor::Achievements
{

class Achievement
{
public:
    struct Stage
    {
        std::string descriptionId; // localisation key
        int count = 1;
        const std::string& DescriptionId() const { return descriptionId; }
        int Count() const { return count; }
    };

    /// Reads "name", "achievementType" (a name), "isVisible" and "stages" [{descriptionId, count}]. No
    /// stage, a count below 1 or counts that do not rise are a ConfigurationError naming the field.
    static Achievement Read(const SettingsReader& reader);
    /// For tests and tools.
    Achievement(std::string name, ::Veltmoor::Achievements::AchievementType type, std::vector<Stage> stages,
                bool isVisible = true);

    /// The asset's name, by which other assets refer to it.
    const std::string& Name() const { return name; }
    ::Veltmoor::Achievements::AchievementType AchievementType() const { return type; }
    const std::vector<Stage>& Stages() const { return stages; }
    bool IsVisible() const { return isVisible; }

private:
    Achievement() = default;

    std::string name;
    ::Veltmoor::Achievements::AchievementType type = ::Veltmoor::Achievements::AchievementType::InstallGame;
    std::vector<Stage> stages;
    bool isVisible = true;
};

} // namespace Veltmoor::Achievements
