#pragma once
// A worksheet that could not become provider rows: which worksheet, row and column, and why. Rows are
// counted as the spreadsheet shows them (the header is row 1); column 0 means the row as a whole.
#include "game/balance/BalanceSheet.h"

#include <stdexcept>
#include <string>

namespace Veltmoor
{

class BalanceParseError : public std::runtime_error
{
public:
    BalanceParseError(BalanceSheet sheet, int row, int column, std::string columnName,
                      const std::string& why);

    BalanceSheet Sheet() const { return sheet; }
    int Row() const { return row; }
    int Column() const { return column; }
    const std::string& ColumnName() const { return columnName; }

private:
    BalanceSheet sheet;
    int row;
    int column;
    std::string columnName;
};

} // namespace Veltmoor
