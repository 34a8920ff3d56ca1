#pragma once
// Reads comma-separated values as spreadsheets export them: quoted cells with doubled quotes, commas and
// line breaks inside quotes, CRLF or LF lines, an optional UTF-8 byte-order mark. Bytes are kept as they
// are (UTF-8 stays UTF-8).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Veltmoor::Platform
{

using CsvRow = std::vector<std::string>;

struct CsvError
{
    /// Where the fault is, all counted from 1: the row (record) and cell as a spreadsheet numbers them, and
    /// the line of the text (which differs once a quoted cell has spanned lines).
    std::size_t row = 0;
    std::size_t column = 0;
    std::size_t line = 0;
    /// The fault alone, e.g. "unterminated quoted cell".
    std::string message;
    /// "row 3, column 2 (line 4): unterminated quoted cell".
    std::string Describe() const;
};

struct CsvParseResult
{
    /// Every row before the first fault (all of them when there is none).
    std::vector<CsvRow> rows;
    std::optional<CsvError> error;
    bool Ok() const { return !error.has_value(); }
};

class CsvReader
{
public:
    /// Parses `text` into rows of cells. A final line break does not start a row; an empty line in the
    /// middle is a row with one empty cell. A quote inside an unquoted cell, text after a closing quote, or a
    /// quoted cell that never closes is reported with its position.
    static CsvParseResult Parse(std::string_view text);
};

} // namespace Veltmoor::Platform
