/*
 * Parses bullet count rows: cells are collected in scratch fields, AddNewData turns them into a
 * stored row, and Validate checks the finished table.
 */
#include "game/balance/BulletsPerSecondProvider.h"

#include "game/balance/CellParser.h"
#include "game/balance/UpgradeRowChecks.h"

namespace Veltmoor
{

std::string BulletsPerSecondProvider::ColumnName(int index) const
{
    static const char* const names[] = {"Level", "Count", "Price"};
    // Import asks for a name when it reports a missing or bad cell; an index outside 0 to 2 gives
    // an empty name.
    return index >= 0 && index < 3 ? names[index] : "";
}

void BulletsPerSecondProvider::ResetScratch()
{
    id.clear();
    count = price = 0;
}

void BulletsPerSecondProvider::ParseData(const std::string& entry, int index)
{
    switch (static_cast<BulletPerSecondProviderVarType>(index))
    {
    case BulletPerSecondProviderVarType::Level:
        id = entry;
        break;
    case BulletPerSecondProviderVarType::Count:
        count = CellParser::ParseInt(entry);
        break;
    case BulletPerSecondProviderVarType::Price:
        price = CellParser::ParseInt(entry);
        break;
    }
}

void BulletsPerSecondProvider::AddNewData()
{
    // Price goes before count here, unlike in the columns. Both are ints, so swapping them would
    // still compile.
    dataList.emplace_back(id, price, count);
}

void BulletsPerSecondProvider::Validate() const
{
    UpgradeRowChecks::Check(Sheet(), dataList);
    // The index becomes a worksheet row through RowOf: a count of 0 in dataList[3] is reported at
    // row 5.
    for (std::size_t i = 0; i < dataList.size(); ++i)
        if (dataList[i].Count() <= 0) Fail(RowOf(i), "the count must be above 0");
}

} // namespace Veltmoor
