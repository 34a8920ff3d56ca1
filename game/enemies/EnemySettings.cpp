/*
 * Copies the shared enemy fields out of a settings reader, then rejects negative numbers.
 */
#include "game/enemies/EnemySettings.h"

#include "game/foundation/SettingsReader.h"
#include "game/foundation/SettingsValues.h"

namespace Veltmoor
{

void EnemySettings::ReadEnemy(const SettingsReader& reader)
{
    moveSpeed = reader.GetFloat("moveSpeed");
    effectTime = reader.GetFloat("effectTime");
    delayBetweenEffects = reader.GetFloat("delayBetweenEffects");
    effectColor = SettingsValues::GetColor(reader, "effectColor");
    // Zero is accepted: a moveSpeed of 0 passes, while -0.5 fails with the field's name.
    for (const char* field : {"moveSpeed", "effectTime", "delayBetweenEffects"})
        if (reader.GetFloat(field) < 0.0f) reader.Fail(field, "is negative");
}

} // namespace Veltmoor
