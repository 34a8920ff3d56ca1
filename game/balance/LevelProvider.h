#pragma once
// The level rows (id = level number). Checked at load: ids 1…N in order, a wave with something to
// draw (a level whose size weights are all 0 would never end), a boss health on every fifth level.
#include "game/balance/DataProvider.h"
#include "game/balance/RemoteLevelSettings.h"

namespace Veltmoor
{

/// Cell positions of the level worksheet.
enum class LevelProviderVarType : int
{
    Id = 0,
    EnemiesOnLevel = 1,
    MaxOnScreen = 2,
    BossHP = 3,
    EnemyHp1 = 4,
    EnemyHp2 = 5,
    EnemyHp3 = 6,
    EnemyHp4 = 7,
    Drop1 = 8,
    Drop2 = 9,
    Drop3 = 10,
    Drop4 = 11,
    BonusDropChance = 12,
    Crystals = 13,
};

class LevelProvider final : public DataProvider<RemoteLevelSettings>
{
public:
    LevelProvider() : DataProvider(BalanceSheet::Level) {}

protected:
    void ParseData(const std::string& entry, int index) override;
    void AddNewData() override;
    void ResetScratch() override;
    int ColumnCount() const override { return 14; }
    std::string ColumnName(int index) const override;
    void Validate() const override;

private:
    std::string id;
    int enemiesOnLevel = 0;
    int maxOnScreen = 0;
    int bossHp = 0;
    int bonusDropChance = 0;
    int crystals = 0;
    std::vector<RemoteLevelSettings::ZombieInfo> zombieInfos;
};

} // namespace Veltmoor
