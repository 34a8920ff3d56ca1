#pragma once
// Settings asset of the upgrade panel: how far and how fast a selected tab rises, the suffix id of the
// fire-rate value, the flare that sweeps an affordable buy button, the buy button's shake and the
// rising series of purchase sounds.
#include <string>
#include <vector>

namespace Veltmoor
{

class SettingsReader;

class UpgradesViewSettings
{
public:
    static constexpr const char* AssetName = "UpgradesViewSettings";

    /// Reads the asset; throws ConfigurationError naming the field that is missing or mistyped (a
    /// duration or speed must be positive, the clip list must not be empty).
    static UpgradesViewSettings Read(const SettingsReader& reader);

    /// Reference units a selected tab rises, and the seconds it takes.
    float offsetYTween = 0;
    float durationTween = 0;
    /// Text id of the suffix after the shells per second.
    std::string bulletsPerSecondPrefixId;
    /// Reference units per second the flare sweeps across the buy button, and the pause between sweeps.
    float flareMoveSpeed = 0;
    float flareMoveDelay = 0;
    /// Seconds between two shakes of an affordable buy button.
    float shakeDelay = 0;
    /// Purchase sounds by clip name, played in order by a quick series of purchases; the series starts
    /// over after timeToResetEffect seconds without one.
    std::vector<std::string> upgradeClips;
    float timeToResetEffect = 0;
};

} // namespace Veltmoor
