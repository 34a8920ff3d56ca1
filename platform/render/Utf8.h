#pragma once
// Reads UTF-8 text one code point at a time. Malformed bytes read as U+FFFD and never stall.
#include <cstddef>
#include <string_view>

namespace Veltmoor::Platform
{

class Utf8
{
public:
    static constexpr char32_t Replacement = 0xFFFD;

    /// The code point starting at byte `index`, moving `index` past it. At or past the end returns 0 and
    /// leaves `index` at the end.
    static char32_t Next(std::string_view text, std::size_t& index);
    /// Number of code points in `text`.
    static std::size_t Count(std::string_view text);
};

} // namespace Veltmoor::Platform
