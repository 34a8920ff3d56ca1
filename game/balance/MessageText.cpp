/*
 * Makes arbitrary text fit for a one-line message by cutting it first and then escaping control
 * bytes. The limit counts input bytes, so escapes can make the result longer.
 */
#include "game/balance/MessageText.h"

namespace Veltmoor
{

std::string MessageText::OneLine(std::string_view text, std::size_t maxBytes)
{
    std::size_t shown = text.size();
    if (shown > maxBytes)
    {
        // text[shown] is the first byte left out. With "é" (C3 A9) and a limit of 1 it is A9, a
        // continuation byte, so shown drops to 0 and the character goes entirely.
        shown = maxBytes;
        // Back off to the start of a character: a continuation byte is 10xxxxxx.
        while (shown > 0 && (static_cast<unsigned char>(text[shown]) & 0xC0) == 0x80)
            --shown;
    }
    std::string line;
    line.reserve(shown + 4);
    for (char c : text.substr(0, shown))
    {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and count as below
        // 0x20; unsigned, they are copied unchanged.
        const auto byte = static_cast<unsigned char>(c);
        switch (c)
        {
        case '\n':
            line += "\\n";
            break;
        case '\r':
            line += "\\r";
            break;
        case '\t':
            line += "\\t";
            break;
        case '\0':
            line += "\\0";
            break;
        default:
            if (byte < 0x20 || byte == 0x7F)
            {
                constexpr char Hex[] = "0123456789ABCDEF";
                line += "\\x";
                // High half first: byte 0x1B gives digits 1 and B, so \x1B.
                line += Hex[byte >> 4];
                line += Hex[byte & 0xF];
            }
            else
                line += c;
        }
    }
    if (shown < text.size()) line += "…";
    return line;
}

std::string MessageText::Quoted(std::string_view cell)
{
    return "'" + OneLine(cell, CellBytes) + "'";
}

} // namespace Veltmoor
