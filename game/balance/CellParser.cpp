/*
 * Converts single cells to numbers or name indexes, independent of locale. Each parser trims the
 * cell, requires the whole remainder to match and throws CellError quoting the untrimmed cell,
 * leaving the caller to add its position.
 */
#include "game/balance/CellParser.h"

#include "game/balance/CellError.h"
#include "game/balance/MessageText.h"

#include <charconv>
#include <cmath>

namespace Veltmoor
{

namespace
{
std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    // A carriage return is dropped only at the end, where a CRLF line ending can leave one.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::string Quote(std::string_view s)
{
    return MessageText::Quoted(s);
}

// One optional sign: "+5" reads as 5, but "+-5" is no number (from_chars would take the "-5" after it).
std::string_view WithoutPlus(std::string_view text)
{
    // from_chars accepts a minus sign but no plus sign, so a plus has to be removed beforehand.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}
} // namespace

bool CellParser::IsBlank(std::string_view cell)
{
    return Trim(cell).empty();
}

int CellParser::ParseInt(std::string_view cell)
{
    const std::string_view text = WithoutPlus(Trim(cell));
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12.5" parses as 12 and is refused
    // only because `end` falls short. A value such as 2147483648 does not fit an int and sets
    // `ec`.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size())
        throw CellError(Quote(cell) + " is not an integer");
    return value;
}

float CellParser::ParseFloat(std::string_view cell)
{
    const std::string_view text = WithoutPlus(Trim(cell));
    float value = 0;
    const auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // from_chars also reads "inf" and "nan" as numbers, so finiteness needs a test of its own.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        throw CellError(Quote(cell) + " is not a decimal number (\".\" separates the decimals)");
    return value;
}

int CellParser::ParseName(std::string_view cell, std::span<const std::string_view> names,
                          std::string_view enumName)
{
    const std::string_view text = Trim(cell);
    // The result is a position in `names`, so a caller that casts it to an enumeration must list
    // the names in the order of its values.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == text) return static_cast<int>(i);
    std::string allowed;
    for (std::string_view n : names)
        allowed += (allowed.empty() ? "" : ", ") + std::string(n);
    throw CellError(Quote(cell) + " is not a " + std::string(enumName) + " (" + allowed + ")");
}

} // namespace Veltmoor
