#include "game/balance/BalanceParseError.h"

#include "game/balance/MessageText.h"

namespace Veltmoor
{

namespace
{
std::string Message(BalanceSheet sheet, int row, int column, const std::string& columnName,
                    const std::string& why)
{
    std::string text = DescribeSheet(sheet);
    if (row > 0) text += ", row " + std::to_string(row);
    if (column > 0)
        text += ", column " + std::to_string(column) + (columnName.empty() ? "" : " (" + columnName + ")");
    // `why` quotes cells already cut to size; this keeps whatever else it holds on the message's one line.
    return MessageText::OneLine(text + ": " + why);
}
} // namespace

BalanceParseError::BalanceParseError(BalanceSheet sheet, int row, int column, std::string columnName,
                                     const std::string& why)
    : std::runtime_error(Message(sheet, row, column, columnName, why)), sheet(sheet), row(row),
      column(column), columnName(std::move(columnName))
{
}

} // namespace Veltmoor
