/*
 * Decodes UTF-8 by reading the sequence length from the lead byte and then folding in six bits
 * from each continuation byte. Next moves the index forward on every call before the end, even on
 * malformed input, so loops such as the one in Count finish.
 */
#include "platform/render/Utf8.h"

namespace Veltmoor::Platform
{

char32_t Utf8::Next(std::string_view text, std::size_t& index)
{
    if (index >= text.size())
    {
        index = text.size();
        return 0;
    }
    const auto lead = static_cast<unsigned char>(text[index]);
    int length;
    char32_t cp;
    if (lead < 0x80)
    {
        ++index;
        return lead;
    }
    else if ((lead & 0xE0) == 0xC0)
    {
        length = 2;
        cp = lead & 0x1F;
    }
    else if ((lead & 0xF0) == 0xE0)
    {
        length = 3;
        cp = lead & 0x0F;
    }
    else if ((lead & 0xF8) == 0xF0)
    {
        length = 4;
        cp = lead & 0x07;
    }
    else
    {
        // A stray continuation byte or an invalid lead is consumed alone.
        ++index;
        return Replacement;
    }
    if (index + length > text.size())
    {
        ++index;
        return Replacement;
    }
    for (int i = 1; i < length; ++i)
    {
        const auto c = static_cast<unsigned char>(text[index + i]);
        if ((c & 0xC0) != 0x80)
        {
            // Skips only the lead, so the byte that broke the sequence is read afresh: E2 41 gives
            // a replacement, then 'A'.
            ++index;
            return Replacement;
        }
        // E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (c & 0x3F);
    }
    index += length;
    // Overlong forms and surrogates are not characters.
    static constexpr char32_t minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    // Here the whole sequence has been consumed: C0 80 decodes to 0, below the two-byte minimum of
    // 0x80, and yields one replacement.
    if (cp < minimum[length] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return Replacement;
    return cp;
}

std::size_t Utf8::Count(std::string_view text)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++n)
        Next(text, i);
    return n;
}

} // namespace Veltmoor::Platform
