#pragma once
// Settings asset of the third boss kind: its pause at each end of its chain, the lines it throws its
// volleys on, and the spin of its skin.
#include "game/enemies/BossSettings.h"

namespace Veltmoor
{

class ThirdBossSettings final : public BossSettings
{
public:
    static constexpr const char* AssetName = "ThirdBossSettings";

    /// Throws ConfigurationError naming a missing or wrong field.
    static ThirdBossSettings Read(const SettingsReader& reader);

    /// Seconds of pause, eyes closed, at each end of the chain.
    float MoveDelay() const { return moveDelay; }
    /// The x on the upper edge at which its zombie volley is thrown.
    float ZombieSpawnPointPosX() const { return zombieSpawnPointPosX; }
    /// The y on a side at which its shell volley is fired.
    float ShellSpawnPointPosY() const { return shellSpawnPointPosY; }
    /// Degrees per frame of the skin's spin.
    float RotateSpeed() const { return rotateSpeed; }

    void SetPath(float moveDelay, float zombieX, float shellY, float rotateSpeed);

private:
    float moveDelay = 0.0f;
    float zombieSpawnPointPosX = 0.0f;
    float shellSpawnPointPosY = 0.0f;
    float rotateSpeed = 0.0f;
};

} // namespace Veltmoor
