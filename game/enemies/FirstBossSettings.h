#pragma once
// Settings asset of the first boss kind: its path and the rectangle (world coordinates) inside which it
// may throw zombies.
#include "game/enemies/BossSettings.h"

namespace Veltmoor
{

class FirstBossSettings : public BossSettings
{
public:
    static constexpr const char* AssetName = "FirstBossSettings";

    /// Throws ConfigurationError naming a missing or wrong field.
    static FirstBossSettings Read(const SettingsReader& reader);

    /// The template of the path object made beside the boss.
    const std::string& MovePointsAsset() const { return movePointsAsset; }
    float MinDistanceToUp() const { return minDistanceToUp; }
    float MinDistanceToDown() const { return minDistanceToDown; }
    float MinDistanceToLeft() const { return minDistanceToLeft; }
    float MinDistanceToRight() const { return minDistanceToRight; }

    void SetMovePointsAsset(std::string asset) { movePointsAsset = std::move(asset); }
    /// For tests: the spawn rectangle.
    void SetBounds(float down, float up, float left, float right);

protected:
    void ReadFirst(const SettingsReader& reader);

private:
    std::string movePointsAsset;
    float minDistanceToUp = 0.0f;
    float minDistanceToDown = 0.0f;
    float minDistanceToLeft = 0.0f;
    float minDistanceToRight = 0.0f;
};

} // namespace Veltmoor
