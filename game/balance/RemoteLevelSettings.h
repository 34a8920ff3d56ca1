#pragma once
// One level: the wave's size and cap, the boss's health, the bonus chance, the crystals of the boss
// reward, and per zombie size its health and its weight in the wave.
#include "game/balance/RemoteSettings.h"
#include "game/foundation/ZombieSizeType.h"

#include <vector>

namespace Veltmoor
{

class RemoteLevelSettings : public RemoteSettings
{
public:
    class ZombieInfo
    {
    public:
        ZombieInfo() = default;
        ZombieInfo(::Veltmoor::ZombieSizeType zombieSizeType, int health, int dropChance = 0)
            : zombieSizeType(zombieSizeType), health(health), dropChance(dropChance)
        {
        }

        ::Veltmoor::ZombieSizeType ZombieSizeType() const { return zombieSizeType; }
        int Health() const { return health; }
        /// Weight of this size when the wave draws its next zombie.
        int DropChance() const { return dropChance; }
        void SetDropChance(int value) { dropChance = value; }

    private:
        ::Veltmoor::ZombieSizeType zombieSizeType = ::Veltmoor::ZombieSizeType::Size1;
        int health = 0;
        int dropChance = 0;
    };

    RemoteLevelSettings() = default;
    /// Copies `zombiesInfo`, so later changes to the caller's list do not reach the row.
    RemoteLevelSettings(std::string id, int enemiesOnLevel, int maxOnScreen, int bossHp, int bonusDropChance,
                        int crystals, std::vector<ZombieInfo> zombiesInfo)
        : RemoteSettings(std::move(id)), enemiesOnLevel(enemiesOnLevel), maxOnScreen(maxOnScreen),
          bossHp(bossHp), bonusDropChance(bonusDropChance), crystals(crystals),
          zombiesInfo(std::move(zombiesInfo))
    {
    }

    /// Zombies to kill in the wave.
    int EnemiesOnLevel() const { return enemiesOnLevel; }
    /// Zombie stacks on screen at once.
    int MaxOnScreen() const { return maxOnScreen; }
    /// Health of the boss on boss levels.
    int BossHp() const { return bossHp; }
    /// Percent chance that a bonus box drops instead of a zombie.
    int BonusDropChance() const { return bonusDropChance; }
    /// Crystals of the boss reward and of the crystal reward case.
    int Crystals() const { return crystals; }
    const std::vector<ZombieInfo>& ZombiesInfo() const { return zombiesInfo; }

private:
    int enemiesOnLevel = 0;
    int maxOnScreen = 0;
    int bossHp = 0;
    int bonusDropChance = 0;
    int crystals = 0;
    std::vector<ZombieInfo> zombiesInfo;
};

} // namespace Veltmoor
