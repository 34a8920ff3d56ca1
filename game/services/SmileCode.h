#pragma once
// Emoji written in settings assets as "\uXXXX" escapes of 16-bit units (two for an emoji beyond the basic
// plane), turned into the UTF-8 text a notification shows.
#include <string>
#include <string_view>

namespace Veltmoor
{

class SmileCode
{
public:
    /// Replaces every backslash, "u" and four hexadecimal digits by the character it names; a surrogate
    /// pair written as two escapes becomes one character. An escape whose four characters are not all
    /// hexadecimal digits stays as it is written, and a surrogate without its partner becomes U+FFFD, so
    /// a slip in an asset shows up in the message rather than breaking it.
    static std::string Decode(std::string_view text);
};

} // namespace Veltmoor
