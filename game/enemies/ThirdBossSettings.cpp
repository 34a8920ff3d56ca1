/*
 * Reads the common boss fields through ReadBoss, then this kind's pause, volley lines and spin.
 */
#include "game/enemies/ThirdBossSettings.h"

#include "game/foundation/SettingsReader.h"

namespace Veltmoor
{

ThirdBossSettings ThirdBossSettings::Read(const SettingsReader& reader)
{
    ThirdBossSettings settings;
    settings.ReadBoss(reader);
    settings.moveDelay = reader.GetFloat("moveDelay");
    // Zero is allowed and ends the pause on the next Move.
    if (settings.moveDelay < 0.0f) reader.Fail("moveDelay", "is negative");
    settings.zombieSpawnPointPosX = reader.GetFloat("zombieSpawnPointPosX");
    settings.shellSpawnPointPosY = reader.GetFloat("shellSpawnPointPosY");
    // Taken with any sign, since a negative value simply reverses the spin.
    settings.rotateSpeed = reader.GetFloat("rotateSpeed");
    return settings;
}

// Stores the values without Read's range check, so the caller must keep moveDelay at zero or more.
void ThirdBossSettings::SetPath(float moveDelay, float zombieX, float shellY, float rotateSpeed)
{
    this->moveDelay = moveDelay;
    zombieSpawnPointPosX = zombieX;
    shellSpawnPointPosY = shellY;
    this->rotateSpeed = rotateSpeed;
}

} // namespace Veltmoor
