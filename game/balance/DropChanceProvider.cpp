/*
 * Parses id and weight rows for a weighted choice and refuses tables that could not be drawn from.
 * Validate runs after the last row is parsed, so its checks can span rows.
 */
#include "game/balance/DropChanceProvider.h"

#include "game/balance/CellParser.h"
#include "game/balance/MessageText.h"

#include <cstdint>
#include <limits>
#include <set>

namespace Veltmoor
{

std::vector<int> DropChanceProvider::Weights() const
{
    // Entry i belongs to AllData()[i], so an index picked from the weights leads back to its row.
    std::vector<int> weights;
    weights.reserve(dataList.size());
    for (const auto& row : dataList)
        weights.push_back(row.DropChance());
    return weights;
}

void DropChanceProvider::ResetScratch()
{
    id.clear();
    dropChance = 0;
}

void DropChanceProvider::ParseData(const std::string& entry, int index)
{
    if (index == static_cast<int>(DropChanceProviderVarType::Id))
        id = entry;
    else if (index == static_cast<int>(DropChanceProviderVarType::DropChance))
        dropChance = CellParser::ParseInt(entry);
}

void DropChanceProvider::AddNewData()
{
    dataList.emplace_back(id, dropChance);
}

void DropChanceProvider::Validate() const
{
    // The sum is wider than int so that it can pass the int limit and be compared with it: weights
    // 2147483647 and 1 fail at row 3.
    std::int64_t sum = 0;
    std::set<std::string> ids;
    for (std::size_t i = 0; i < dataList.size(); ++i)
    {
        if (dataList[i].Id().empty()) Fail(RowOf(i), "the id is empty");
        // Ids are compared as the raw cell text, so two that differ only in case or blanks count
        // as different.
        if (!ids.insert(dataList[i].Id()).second)
            Fail(RowOf(i), "id " + MessageText::Quoted(dataList[i].Id()) + " appears twice");
        // Refusing negatives before adding means the sum never falls, so a later row cannot hide
        // an earlier excess.
        if (dataList[i].DropChance() < 0) Fail(RowOf(i), "the drop chance is negative");
        sum += dataList[i].DropChance();
        // The pick adds every weight up, so the total must stay a number it can hold.
        if (sum > std::numeric_limits<int>::max())
            Fail(RowOf(i), "the drop chances add up past the largest total " +
                               std::to_string(std::numeric_limits<int>::max()) + " at this row");
    }
    // With negatives ruled out, a sum of 0 means every weight is 0. Row 0 keeps the row out of the
    // message, as the fault is the table's. An empty table passes.
    if (!dataList.empty() && sum <= 0) Fail(0, "every drop chance is 0, so nothing could ever be chosen");
}

} // namespace Veltmoor
