#pragma once
// How long the laser bonus stays on (data/settings/LaserGunSettings.json).
namespace Veltmoor
{

class SettingsReader;

class LaserGunSettings
{
public:
    static constexpr const char* AssetName = "LaserGunSettings";

    LaserGunSettings() = default;
    explicit LaserGunSettings(float duration) : duration(duration) {}

    /// A missing or non-positive "duration" is a ConfigurationError naming it.
    static LaserGunSettings Read(const SettingsReader& reader);
    /// Seconds (scaled time).
    float Duration() const { return duration; }

private:
    float duration = 5.0f;
};

} // namespace Veltmoor
