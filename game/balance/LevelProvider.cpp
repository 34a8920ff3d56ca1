/*
 * Turns level worksheet cells into RemoteLevelSettings rows and checks them as a sequence.
 * ParseData stores plain cells in scratch fields; a health cell creates the entry of a zombie
 * size, and the matching drop cell later completes that entry, so health columns must be parsed
 * before drop columns. AddNewData accepts a row only with all four sizes, and Validate then tests
 * the finished list, where a row's position decides its level number.
 */
#include "game/balance/LevelProvider.h"

#include "game/balance/CellParser.h"
#include "game/balance/MessageText.h"

#include <array>
#include <cstdint>
#include <limits>

namespace Veltmoor
{

namespace
{
// Indexed by the LevelProviderVarType values; the order must stay that of the enum.
constexpr std::array<const char*, 14> Columns = {
    "Id",       "EnemiesOnLevel", "MaxOnScreen", "BossHP", "EnemyHp1", "EnemyHp2",        "EnemyHp3",
    "EnemyHp4", "Drop1",          "Drop2",       "Drop3",  "Drop4",    "BonusDropChance", "Crystals"};
constexpr int SizeCount = 4;
// Levels 5, 10, 15 and so on are boss levels and need a boss health.
constexpr int BossEvery = 5;
} // namespace

std::string LevelProvider::ColumnName(int index) const
{
    return index >= 0 && index < static_cast<int>(Columns.size()) ? Columns[static_cast<std::size_t>(index)]
                                                                  : "";
}

void LevelProvider::ResetScratch()
{
    id.clear();
    enemiesOnLevel = maxOnScreen = bossHp = bonusDropChance = crystals = 0;
    zombieInfos.clear();
}

void LevelProvider::ParseData(const std::string& entry, int index)
{
    using V = LevelProviderVarType;
    const auto column = static_cast<V>(index);
    if (column == V::Id)
    {
        id = entry;
        return;
    }
    if (index >= static_cast<int>(V::EnemyHp1) && index <= static_cast<int>(V::EnemyHp4))
    {
        // The offset from the first health column is the size: EnemyHp3 is column 6, and 6 - 4
        // gives size 2. This relies on the four columns being adjacent and in size order.
        const auto size = static_cast<ZombieSizeType>(index - static_cast<int>(V::EnemyHp1));
        zombieInfos.emplace_back(size, CellParser::ParseInt(entry));
        return;
    }
    if (index >= static_cast<int>(V::Drop1) && index <= static_cast<int>(V::Drop4))
    {
        // Drop3 is column 10, and 10 - 8 gives size 2 again, so it finds the entry that EnemyHp3
        // created.
        const auto size = static_cast<ZombieSizeType>(index - static_cast<int>(V::Drop1));
        const int chance = CellParser::ParseInt(entry);
        // Searched by size, not by position, so the result does not depend on the order in which
        // the health cells were added.
        for (auto& info : zombieInfos)
        {
            if (info.ZombieSizeType() == size)
            {
                info.SetDropChance(chance);
                return;
            }
        }
        // Reached when the drop cell comes before its health cell or that cell was never parsed; a
        // chance is not kept without an entry to hold it.
        throw CellError("drop chance without the health of its size");
    }
    switch (column)
    {
    case V::EnemiesOnLevel:
        enemiesOnLevel = CellParser::ParseInt(entry);
        break;
    case V::MaxOnScreen:
        maxOnScreen = CellParser::ParseInt(entry);
        break;
    case V::BossHP:
        bossHp = CellParser::ParseInt(entry);
        break;
    case V::BonusDropChance:
        bonusDropChance = CellParser::ParseInt(entry);
        break;
    case V::Crystals:
        crystals = CellParser::ParseInt(entry);
        break;
    default:
        break;
    }
}

void LevelProvider::AddNewData()
{
    // Each health cell adds one entry, so fewer than four means a short row. Drop cells add none
    // and are not counted here.
    if (static_cast<int>(zombieInfos.size()) != SizeCount) throw CellError("a health cell is missing");
    dataList.emplace_back(id, enemiesOnLevel, maxOnScreen, bossHp, bonusDropChance, crystals, zombieInfos);
    // Health cells append, so entries left here would make the next row's count exceed four.
    zombieInfos.clear();
}

void LevelProvider::Validate() const
{
    // Without a first level there is nothing to start, and a refreshed sheet would take every level away.
    if (dataList.empty()) Fail(0, "there are no level rows; the game needs at least level 1");
    for (std::size_t i = 0; i < dataList.size(); ++i)
    {
        const RemoteLevelSettings& level = dataList[i];
        // Levels count from 1 while the list counts from 0: the row at index 4 must be level 5.
        const int number = static_cast<int>(i) + 1;
        const int row = RowOf(i);
        // Compared as text, so "01" or "1.0" is refused in the first row although its number would
        // fit. The same test catches gaps, duplicates and rows out of order.
        if (level.Id() != std::to_string(number))
            Fail(row, "level id " + MessageText::Quoted(level.Id()) + " should be " + std::to_string(number) +
                          " (ids run 1, 2, 3 …)");
        if (level.EnemiesOnLevel() <= 0) Fail(row, "level " + level.Id() + " has no enemies to kill");
        if (level.MaxOnScreen() <= 0) Fail(row, "level " + level.Id() + " allows no zombie on screen");
        // A percentage. Even 100 leaves the wave its zombies: a box comes only while none lives, and at
        // most three times a level.
        if (level.BonusDropChance() < 0 || level.BonusDropChance() > 100)
            Fail(row, "level " + level.Id() + " has a bonus drop chance outside 0…100");
        // 64 bits hold the sum of four int weights without overflow, which lets the limit test
        // below see a total too large for an int.
        std::int64_t weights = 0;
        for (const auto& info : level.ZombiesInfo())
        {
            if (info.DropChance() < 0) Fail(row, "level " + level.Id() + " has a negative drop chance");
            // A size with weight 0 is never drawn, so its health may stay 0; any positive weight
            // requires positive health.
            if (info.DropChance() > 0 && info.Health() <= 0)
                Fail(row, "level " + level.Id() + " can draw a zombie size without health");
            weights += info.DropChance();
        }
        if (weights <= 0)
            Fail(row, "level " + level.Id() + " has all drop chances 0, so its wave would never end");
        if (weights > std::numeric_limits<int>::max())
            Fail(row, "level " + level.Id() + " has drop chances adding up to " + std::to_string(weights) +
                          ", past the largest total " + std::to_string(std::numeric_limits<int>::max()));
        // Level 10 has remainder 0 and needs a BossHP above 0; level 7 has remainder 2, so its
        // BossHP is not tested.
        if (number % BossEvery == 0 && level.BossHp() <= 0)
            Fail(row, "boss level " + level.Id() + " has no BossHP");
    }
}

} // namespace Veltmoor
