#pragma once
// Settings asset of the turret's sway between levels: the two world x it rides between and how long one
// way takes.
namespace Veltmoor
{

class SettingsReader;

class PlayerIdleTweenSettings
{
public:
    static constexpr const char* AssetName = "PlayerIdleTweenSettings";

    PlayerIdleTweenSettings() = default;
    PlayerIdleTweenSettings(float leftPositionX, float rightPositionX, float moveDuration)
        : leftPositionX(leftPositionX), rightPositionX(rightPositionX), moveDuration(moveDuration)
    {
    }

    /// Reads the asset; a missing field, a position that is not a number or a moveDuration that is not
    /// more than 0 seconds is a ConfigurationError naming it.
    static PlayerIdleTweenSettings Read(const SettingsReader& reader);

    /// World x.
    float LeftPositionX() const { return leftPositionX; }
    float RightPositionX() const { return rightPositionX; }
    /// Seconds per one-way trip.
    float MoveDuration() const { return moveDuration; }

private:
    float leftPositionX = -2.0f;
    float rightPositionX = 2.0f;
    float moveDuration = 2.0f;
};

} // namespace Veltmoor
