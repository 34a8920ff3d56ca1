/*
 * Reads the first kind's fields through ReadFirst, then adds the two volley delays.
 */
#include "game/enemies/SecondBossSettings.h"

#include "game/foundation/SettingsReader.h"

namespace Veltmoor
{

SecondBossSettings SecondBossSettings::Read(const SettingsReader& reader)
{
    SecondBossSettings settings;
    settings.ReadFirst(reader);
    settings.bulletVolleyDelay = reader.GetFloat("bulletVolleyDelay");
    settings.zombieVolleyDelay = reader.GetFloat("zombieVolleyDelay");
    // Zero passes: SecondBoss then fires or spawns on every frame of a volley instead of waiting
    // between shots.
    for (const char* field : {"bulletVolleyDelay", "zombieVolleyDelay"})
        if (reader.GetFloat(field) < 0.0f) reader.Fail(field, "is negative");
    return settings;
}

} // namespace Veltmoor
