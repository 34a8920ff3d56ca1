#pragma once
// Settings asset of the slow motion: the speed while no finger is down, the speed while one steers (and
// after the level has ended), and how fast the speed moves toward its target (per second).

namespace Veltmoor
{

class SettingsReader;

class TimeDilationSettings
{
public:
    static constexpr const char* AssetName = "TimeDilationSettings";

    TimeDilationSettings() = default;
    TimeDilationSettings(float minTimeScale, float maxTimeScale, float duration)
        : minTimeScale(minTimeScale), maxTimeScale(maxTimeScale), duration(duration)
    {
    }

    /// Throws ConfigurationError for values outside 0..1 or a minimum above the maximum.
    static TimeDilationSettings Read(const SettingsReader& reader);

    float MinTimeScale() const { return minTimeScale; }
    float MaxTimeScale() const { return maxTimeScale; }
    float Duration() const { return duration; }

private:
    float minTimeScale = 0.2f;
    float maxTimeScale = 1;
    float duration = 5;
};

} // namespace Veltmoor
