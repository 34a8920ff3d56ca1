/*
 * Turns text with escaped 16-bit units into UTF-8 in one pass from left to right. Decode asks
 * EscapeAt for a unit at each position, copies the byte when there is none, and otherwise joins
 * surrogates and hands the character to AppendUtf8.
 */
#include "game/services/SmileCode.h"

#include <cstdint>
#include <optional>

namespace Veltmoor
{

namespace
{
constexpr char32_t Replacement = 0xFFFD;

std::optional<char32_t> HexDigit(char c)
{
    if (c >= '0' && c <= '9') return static_cast<char32_t>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<char32_t>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<char32_t>(c - 'A' + 10);
    return std::nullopt;
}

/// The unit of an escape at `at` ("\u" and four hexadecimal digits), or nothing.
std::optional<char32_t> EscapeAt(std::string_view text, std::size_t at)
{
    // The length test comes first, so a position at or near the end of the text never reads past
    // it.
    if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') return std::nullopt;
    char32_t unit = 0;
    for (std::size_t i = at + 2; i < at + 6; ++i)
    {
        const auto digit = HexDigit(text[i]);
        // Tests whether a digit was found, not its value, so '0' passes.
        if (!digit) return std::nullopt;
        unit = unit * 16 + *digit;
    }
    return unit;
}

bool IsHigh(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLow(char32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The ranges choose one to four bytes; each byte after the first carries six bits. U+263A takes
// the three-byte branch and becomes E2 98 BA.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80)
        out += static_cast<char>(c);
    else if (c < 0x800)
    {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else if (c < 0x10000)
    {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}
} // namespace

std::string SmileCode::Decode(std::string_view text)
{
    std::string out;
    // The result never outgrows the input: six characters give at most three bytes, and a pair of
    // twelve gives four.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size())
    {
        const auto unit = EscapeAt(text, i);
        if (!unit)
        {
            out += text[i++];
            continue;
        }
        i += 6;
        if (IsHigh(*unit))
        {
            const auto low = EscapeAt(text, i);
            if (low && IsLow(*low))
            {
                i += 6;
                // Each half carries ten bits: D83D and DE00 give 10000 + F400 + 200 = 1F600, all
                // in hexadecimal.
                AppendUtf8(out, 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00));
            }
            else
                AppendUtf8(out, Replacement);
        }
        else if (IsLow(*unit))
            AppendUtf8(out, Replacement);
        else
            AppendUtf8(out, *unit);
    }
    return out;
}

} // namespace Veltmoor
