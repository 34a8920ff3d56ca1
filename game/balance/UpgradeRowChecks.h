#pragma once
// Checks shared by the upgrade tables: ids 1…N in order and prices that are not negative.
#include "game/balance/BalanceParseError.h"
#include "game/balance/MessageText.h"

#include <string>
#include <vector>

namespace Veltmoor
{

class UpgradeRowChecks
{
public:
    /// Throws BalanceParseError for the first row out of order or with a negative price.
    template <typename Row> static void Check(BalanceSheet sheet, const std::vector<Row>& rows)
    {
        for (std::size_t i = 0; i < rows.size(); ++i)
        {
            const int row = static_cast<int>(i) + 2;
            const std::string expected = std::to_string(i + 1);
            if (rows[i].Id() != expected)
                throw BalanceParseError(sheet, row, 0, {},
                                        "upgrade level " + MessageText::Quoted(rows[i].Id()) + " should be " +
                                            expected);
            if (rows[i].Price() < 0) throw BalanceParseError(sheet, row, 0, {}, "the price is negative");
        }
    }
};

} // namespace Veltmoor
