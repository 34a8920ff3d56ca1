/*
 * Converts advertisement modes to and from their option text, with AdModeName as the single source
 * of the spelling that ParseAdMode compares against.
 */
#include "platform/sdk/AdMode.h"

#include <array>
#include <cctype>

namespace Veltmoor::Platform
{
namespace
{
// ParseAdMode recognises only modes listed here, so a new enumerator needs an entry as well as a
// case in AdModeName.
constexpr std::array<AdMode, 5> Modes{AdMode::Complete, AdMode::CloseEarly, AdMode::FailLoad,
                                      AdMode::FailShow, AdMode::Unavailable};

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    // The cast matters because tolower is undefined for negative char values.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
} // namespace

std::string_view AdModeName(AdMode mode)
{
    switch (mode)
    {
    case AdMode::Complete:
        return "complete";
    case AdMode::CloseEarly:
        return "close-early";
    case AdMode::FailLoad:
        return "fail-load";
    case AdMode::FailShow:
        return "fail-show";
    case AdMode::Unavailable:
        return "unavailable";
    }
    // Reached only by a value outside the enumerators.
    return "complete";
}

std::optional<AdMode> ParseAdMode(std::string_view text)
{
    for (AdMode mode : Modes)
        if (EqualsNoCase(text, AdModeName(mode))) return mode;
    return std::nullopt;
}

} // namespace Veltmoor::Platform
