#pragma once
// Settings asset of the play elements' lift between levels: how far the turret and the foreground move
// and how fast.
namespace Veltmoor
{

class SettingsReader;

class PlayWinElementsTweenSettings
{
public:
    static constexpr const char* AssetName = "PlayWinElementsTweenSettings";

    PlayWinElementsTweenSettings() = default;
    PlayWinElementsTweenSettings(float duration, float offsetUp, float offsetDown)
        : duration(duration), offsetUp(offsetUp), offsetDown(offsetDown)
    {
    }

    /// Reads the asset; throws ConfigurationError naming the field that is missing or wrong.
    static PlayWinElementsTweenSettings Read(const SettingsReader& reader);

    float Duration() const { return duration; }
    float OffsetUp() const { return offsetUp; }
    float OffsetDown() const { return offsetDown; }

private:
    float duration = 0.4f;
    float offsetUp = 0;
    float offsetDown = -1;
};

} // namespace Veltmoor
