/*
 * Reads the boss list and refuses an empty one, so that BossAttack has an entry to pick.
 */
#include "game/enemies/BossAttackSettings.h"

#include "game/foundation/SettingsReader.h"
#include "game/foundation/SettingsValues.h"

namespace Veltmoor
{

BossAttackSettings BossAttackSettings::Read(const SettingsReader& reader)
{
    BossAttackSettings settings;
    for (const SettingsReader& entry : reader.Elements("bosses"))
    {
        SpawningBossData data{entry.GetString("boss"), SettingsValues::GetVector3(entry, "offsetSpawn")};
        if (data.boss.empty()) entry.Fail("boss", "is empty");
        // The order of the asset is kept, because BossAttack picks an entry by its position.
        settings.bosses.push_back(std::move(data));
    }
    if (settings.bosses.empty()) reader.Fail("bosses", "is empty: boss levels would have no boss");
    return settings;
}

} // namespace Veltmoor
