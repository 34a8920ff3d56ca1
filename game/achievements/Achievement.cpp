/*
 * Makes a staged achievement from ready parts or from settings. Read checks each stage as it
 * arrives, so what it returns has at least one stage and strictly rising counts from 1 up. The
 * constructor takes its stages unchecked.
 */
#include "game/achievements/Achievement.h"

#include "game/foundation/SettingsReader.h"

namespace Veltmoor::Achievements
{

Achievement::Achievement(std::string name, ::Veltmoor::Achievements::AchievementType type,
                         std::vector<Stage> stages, bool isVisible)
    : name(std::move(name)), type(type), stages(std::move(stages)), isVisible(isVisible)
{
}

Achievement Achievement::Read(const SettingsReader& reader)
{
    Achievement a;
    a.name = reader.GetString("name");
    a.type =
        reader.GetNamed<::Veltmoor::Achievements::AchievementType>("achievementType", AchievementTypeNames);
    a.isVisible = reader.GetBool("isVisible");
    // Counts 5, 10, 10 fail at the third element, since equal is not rising; the error is raised
    // on that element.
    for (const SettingsReader& element : reader.Elements("stages"))
    {
        Stage stage{element.GetString("descriptionId"), element.GetInt("count")};
        if (stage.count < 1) element.Fail("count", "must be 1 or more");
        // A stage that could never come after the one before it would never complete.
        if (!a.stages.empty() && stage.count <= a.stages.back().count)
            element.Fail("count", "must be above the previous stage's");
        a.stages.push_back(std::move(stage));
    }
    if (a.stages.empty()) reader.Fail("stages", "needs at least one stage");
    return a;
}

} // namespace Veltmoor::Achievements
