#pragma once
// Cell values as the worksheets hold them: optionally signed decimal integers, decimals with "." whatever
// the machine's language settings, and enumeration names matched exactly. Surrounding blanks are ignored.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Veltmoor
{

class CellParser
{
public:
    /// Whether the cell holds nothing but blanks.
    static bool IsBlank(std::string_view cell);
    /// Throws CellError for anything but a whole 32-bit integer.
    static int ParseInt(std::string_view cell);
    /// Throws CellError for anything but a finite decimal number.
    static float ParseFloat(std::string_view cell);
    /// The index of `cell` among `names`; throws CellError naming the allowed values otherwise.
    static int ParseName(std::string_view cell, std::span<const std::string_view> names,
                         std::string_view enumName);
};

} // namespace Veltmoor
