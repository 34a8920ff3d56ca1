#pragma once
// Hands the level and the zombie stacks the achievement assets their settings name, so that their
// achievement steps count. Done once, when the scene's services are made.
#include <tuple>

namespace Veltmoor
{
class LevelSettings;
class ZombieStackSettings;
} // namespace Veltmoor

namespace Veltmoor::Achievements
{

class AchievementsSettings;

class AchievementPublishers
{
public:
    using Dependencies = std::tuple<const AchievementsSettings&, LevelSettings&, ZombieStackSettings&>;

    /// Throws ConfigurationError naming the field whose achievement the settings do not have. The
    /// achievements must outlive both settings' use.
    AchievementPublishers(const AchievementsSettings& achievements, LevelSettings& level,
                          ZombieStackSettings& zombieStack);
};

} // namespace Veltmoor::Achievements
