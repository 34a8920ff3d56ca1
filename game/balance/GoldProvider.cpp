/*
 * Turns gold worksheet cells into RemoteGoldSettings rows. ParseData files a cell by its column
 * index into scratch fields, AddNewData makes one row out of them, and Validate checks the
 * finished list. The eight coin columns take a separate path: they are appended to a list of
 * denomination and chance pairs, which has to be empty when a row begins.
 */
#include "game/balance/GoldProvider.h"

#include "game/balance/CellParser.h"
#include "game/balance/UpgradeRowChecks.h"

#include <array>
#include <cstdint>
#include <limits>

namespace Veltmoor
{

namespace
{
// Indexed by the GoldProviderVarType values, so names and enum must keep the same order; index 9
// gives "GoldCountPerZombie".
constexpr std::array<const char*, 14> Columns = {"id",          "one",
                                                 "two",         "five",
                                                 "ten",         "fifty",
                                                 "hundred",     "twoHundredFifty",
                                                 "fiveHundred", "GoldCountPerZombie",
                                                 "DropChance",  "Price",
                                                 "BonusGold",   "OfflineRevenue"};
} // namespace

std::string GoldProvider::ColumnName(int index) const
{
    // An index below 0 or above 13 gives an empty name instead of reading outside the array.
    return index >= 0 && index < static_cast<int>(Columns.size()) ? Columns[static_cast<std::size_t>(index)]
                                                                  : "";
}

void GoldProvider::ResetScratch()
{
    id.clear();
    goldCountPerZombie = dropChance = bonusGold = price = 0;
    offlineRevenue = 0.0f;
    goldSettings.clear();
}

void GoldProvider::ParseData(const std::string& entry, int index)
{
    using V = GoldProviderVarType;
    if (index >= static_cast<int>(V::one) && index <= static_cast<int>(V::fiveHundred))
    {
        // Column 3 (five) gives index 3 - 1 = 2, and GoldTypesInColumnOrder[2] is GoldType::five.
        // Casting the column itself would give 3, which is no denomination.
        const GoldType type =
            GoldTypesInColumnOrder[static_cast<std::size_t>(index - static_cast<int>(V::one))];
        goldSettings.emplace_back(type, CellParser::ParseInt(entry));
        return;
    }
    switch (static_cast<V>(index))
    {
    case V::id:
        id = entry;
        break;
    case V::GoldCountPerZombie:
        goldCountPerZombie = CellParser::ParseInt(entry);
        break;
    case V::DropChance:
        dropChance = CellParser::ParseInt(entry);
        break;
    case V::Price:
        price = CellParser::ParseInt(entry);
        break;
    case V::BonusGold:
        bonusGold = CellParser::ParseInt(entry);
        break;
    case V::OfflineRevenue:
        offlineRevenue = CellParser::ParseFloat(entry);
        break;
    default:
        break;
    }
}

void GoldProvider::AddNewData()
{
    dataList.emplace_back(id, price, goldCountPerZombie, dropChance, bonusGold, offlineRevenue, goldSettings);
    // Coins are appended, not overwritten like the other scratch fields, so leftovers would join
    // the next row's denominations.
    goldSettings.clear();
}

void GoldProvider::Validate() const
{
    UpgradeRowChecks::Check(Sheet(), dataList);
    for (std::size_t i = 0; i < dataList.size(); ++i)
    {
        const RemoteGoldSettings& gold = dataList[i];
        // Summed in 64 bits so that an overflow is seen, not wrapped: two coins of 2000000000 add
        // up to 4000000000, which is above the int limit of 2147483647 tested below.
        std::int64_t weights = 0;
        for (const auto& coin : gold.GoldsSettings())
        {
            // Checked per coin because the total can hide it: -5 and 10 add up to 5, which passes
            // the test for a positive sum.
            if (coin.DropPercentChance() < 0) Fail(RowOf(i), "a denomination has a negative chance");
            weights += coin.DropPercentChance();
        }
        if (weights <= 0) Fail(RowOf(i), "every denomination has chance 0, so no coin could drop");
        if (weights > std::numeric_limits<int>::max())
            Fail(RowOf(i), "the denomination chances add up to " + std::to_string(weights) +
                               ", past the largest total " + std::to_string(std::numeric_limits<int>::max()));
        // DropChance is a percentage with both ends allowed, unlike the coin chances, which are
        // relative weights and need not add up to 100.
        if (gold.DropChance() < 0 || gold.DropChance() > 100) Fail(RowOf(i), "DropChance must be 0…100");
        if (gold.GoldCountPerZombie() < 0 || gold.BonusGold() < 0 || gold.OfflineRevenue() < 0)
            Fail(RowOf(i), "gold counts must not be negative");
    }
}

} // namespace Veltmoor
