#pragma once
// Settings asset of the boss fight: the bosses in the order boss levels use them, each with the offset
// from the top centre at which it is made.
#include "platform/core/Vector3.h"

#include <string>
#include <vector>

namespace Veltmoor
{

class SettingsReader;

class BossAttackSettings
{
public:
    static constexpr const char* AssetName = "BossAttackSettings";

    struct SpawningBossData
    {
        /// The boss template.
        std::string boss;
        /// Added to the top centre of the screen, where the boss is made.
        Platform::Vector3 offsetSpawn;
    };

    /// Throws ConfigurationError naming the field when the list is missing or empty or an entry lacks a
    /// template.
    static BossAttackSettings Read(const SettingsReader& reader);

    const std::vector<SpawningBossData>& Bosses() const { return bosses; }
    void SetBosses(std::vector<SpawningBossData> list) { bosses = std::move(list); }

private:
    std::vector<SpawningBossData> bosses;
};

} // namespace Veltmoor
