#pragma once
// Settings asset of the missile strike: the missile, how long a strike lasts and how often it launches.
#include "game/player/ShellSettings.h"

namespace Veltmoor
{

class MissileStrikeSettings
{
public:
    static constexpr const char* AssetName = "MissileStrikeSettings";
    /// Throws ConfigurationError naming a missing field or a time that is not positive.
    static MissileStrikeSettings Read(const SettingsReader& reader);

    ShellSettings shellSettings;
    float duration = 1;      ///< seconds a strike lasts (game time in play)
    float shootDuration = 1; ///< seconds between two missiles
};

} // namespace Veltmoor
