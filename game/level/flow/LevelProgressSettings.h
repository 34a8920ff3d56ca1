#pragma once
// Settings of the level progress widget: the ids of its three text templates, each holding LevelMark
// where the number goes.
#include <string>

namespace Veltmoor
{

class LevelProgressSettings
{
public:
    static constexpr const char* LevelMark = "{0}";

    LevelProgressSettings() = default;
    LevelProgressSettings(std::string currentLevelId, std::string percentCompletedId,
                          std::string levelCompletedId)
        : currentLevelId(std::move(currentLevelId)), percentCompletedId(std::move(percentCompletedId)),
          levelCompletedId(std::move(levelCompletedId))
    {
    }

    const std::string& CurrentLevelId() const { return currentLevelId; }
    const std::string& PercentCompletedId() const { return percentCompletedId; }
    const std::string& LevelCompletedId() const { return levelCompletedId; }

private:
    std::string currentLevelId = "level_current";
    std::string percentCompletedId = "level_percent_completed";
    std::string levelCompletedId = "level_completed";
};

} // namespace Veltmoor
