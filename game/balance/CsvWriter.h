#pragma once
// Writes rows as comma-separated values the way spreadsheets export them: a cell with a comma, a quote
// or a line break is quoted, quotes doubled; one "\n" ends every row.
#include <string>
#include <vector>

namespace Veltmoor
{

class CsvWriter
{
public:
    static std::string Write(const std::vector<std::vector<std::string>>& rows);
};

} // namespace Veltmoor
