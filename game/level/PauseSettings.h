#pragma once
// Settings asset of the pause: how long the pause panel fades and the game ramps back to speed.

namespace Veltmoor
{

class SettingsReader;

class PauseSettings
{
public:
    static constexpr const char* AssetName = "PauseSettings";

    PauseSettings() = default;
    explicit PauseSettings(float duration) : duration(duration) {}

    /// Throws ConfigurationError for a missing or negative duration.
    static PauseSettings Read(const SettingsReader& reader);

    /// Seconds of real time.
    float Duration() const { return duration; }

private:
    float duration = 0.3f;
};

} // namespace Veltmoor
