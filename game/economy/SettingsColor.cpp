/*
 * Parses a hex colour by folding its digits into one 32-bit number, which eight digits fill
 * exactly.
 */
#include "game/economy/SettingsColor.h"

#include "game/foundation/SettingsReader.h"

#include <cctype>
#include <cstdint>

namespace Veltmoor
{

Platform::Color ReadColor(const SettingsReader& reader, const char* field)
{
    const std::string text = reader.GetString(field);
    const bool shaped = (text.size() == 7 || text.size() == 9) && text[0] == '#';
    std::uint32_t value = 0;
    // A text of the wrong shape skips the loop and fails after it.
    for (std::size_t i = 1; shaped && i < text.size(); ++i)
    {
        const int c = std::tolower(static_cast<unsigned char>(text[i]));
        if (!std::isxdigit(c)) reader.Fail(field, "is \"" + text + "\", not a colour such as \"#3FCF6E\"");
        value = value * 16 + static_cast<std::uint32_t>(c <= '9' ? c - '0' : c - 'a' + 10);
    }
    if (!shaped) reader.Fail(field, "is \"" + text + "\", not a colour such as \"#3FCF6E\"");
    if (text.size() == 7) return Platform::Color::Hex(value);
    // The low byte is alpha: "#3FCF6E80" splits into 3FCF6E and 80, giving 128 / 255, about 0.5.
    return Platform::Color::Hex(value >> 8, static_cast<float>(value & 0xFF) / 255.0f);
}

} // namespace Veltmoor
