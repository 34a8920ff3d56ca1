#pragma once
// Settings asset of the second boss kind: the first kind's path and rectangle, and the pace inside its
// volleys of shells and of zombies.
#include "game/enemies/FirstBossSettings.h"

namespace Veltmoor
{

class SecondBossSettings final : public FirstBossSettings
{
public:
    static constexpr const char* AssetName = "SecondBossSettings";

    /// Throws ConfigurationError naming a missing or wrong field.
    static SecondBossSettings Read(const SettingsReader& reader);

    /// Seconds between the shells of one volley, and between the zombies of one volley.
    float BulletVolleyDelay() const { return bulletVolleyDelay; }
    float ZombieVolleyDelay() const { return zombieVolleyDelay; }
    void SetVolleyDelays(float bullet, float zombie)
    {
        bulletVolleyDelay = bullet;
        zombieVolleyDelay = zombie;
    }

private:
    float bulletVolleyDelay = 0.1f;
    float zombieVolleyDelay = 0.1f;
};

} // namespace Veltmoor
