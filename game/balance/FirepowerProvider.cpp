/*
 * Parses firepower upgrade rows by the same steps as the bullet count provider: cells into scratch
 * fields, one stored row per entry, then checks over the full table.
 */
#include "game/balance/FirepowerProvider.h"

#include "game/balance/CellParser.h"
#include "game/balance/UpgradeRowChecks.h"

namespace Veltmoor
{

std::string FirepowerProvider::ColumnName(int index) const
{
    static const char* const names[] = {"Level", "Firepower", "Price"};
    return index >= 0 && index < 3 ? names[index] : "";
}

void FirepowerProvider::ResetScratch()
{
    id.clear();
    firepower = price = 0;
}

void FirepowerProvider::ParseData(const std::string& entry, int index)
{
    // An index with no case changes nothing; Import does not go past ColumnCount anyway.
    switch (static_cast<FirepowerProviderVarType>(index))
    {
    case FirepowerProviderVarType::Level:
        // The id stays text exactly as the cell holds it, since GetRemoteSettings compares it
        // character by character.
        id = entry;
        break;
    case FirepowerProviderVarType::Firepower:
        firepower = CellParser::ParseInt(entry);
        break;
    case FirepowerProviderVarType::Price:
        price = CellParser::ParseInt(entry);
        break;
    }
}

void FirepowerProvider::AddNewData()
{
    // The argument order is id, price, firepower, not the column order; the compiler would not
    // notice two swapped ints.
    dataList.emplace_back(id, price, firepower);
}

void FirepowerProvider::Validate() const
{
    // The checks shared by upgrade tables run first, so a table that breaks one of them is
    // reported for that before its firepower values are looked at.
    UpgradeRowChecks::Check(Sheet(), dataList);
    for (std::size_t i = 0; i < dataList.size(); ++i)
        if (dataList[i].Firepower() <= 0) Fail(RowOf(i), "firepower must be above 0");
}

} // namespace Veltmoor
