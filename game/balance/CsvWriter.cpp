/*
 * Joins rows into one CSV text, quoting only the cells whose content would otherwise be taken for
 * a cell or row boundary.
 */
#include "game/balance/CsvWriter.h"

namespace Veltmoor
{

std::string CsvWriter::Write(const std::vector<std::vector<std::string>>& rows)
{
    std::string out;
    for (const auto& row : rows)
    {
        for (std::size_t i = 0; i < row.size(); ++i)
        {
            if (i > 0) out += ',';
            const std::string& cell = row[i];
            if (cell.find_first_of(",\"\r\n") == std::string::npos)
            {
                out += cell;
                continue;
            }
            out += '"';
            for (char c : cell)
            {
                // Writes a quote a second time, so that a"b is stored as "a""b".
                if (c == '"') out += '"';
                out += c;
            }
            out += '"';
        }
        out += '\n';
    }
    return out;
}

} // namespace Veltmoor
