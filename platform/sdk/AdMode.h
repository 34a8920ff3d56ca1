#pragma once
// How the desktop advertisement stand-in behaves, chosen by a command-line option or a setting.
#include <optional>
#include <string_view>

namespace Veltmoor::Platform
{

enum class AdMode
{
    Complete,   ///< loads, plays to the end, pays the reward, then closes
    CloseEarly, ///< loads, plays, and is closed before the reward
    FailLoad,   ///< every load fails
    FailShow,   ///< loads, but showing fails
    Unavailable ///< the ad service never starts; loads and shows fail
};

/// The option text of `mode`: "complete", "close-early", "fail-load", "fail-show" or "unavailable".
std::string_view AdModeName(AdMode mode);
/// The mode named `text` (as AdModeName writes it, case ignored); nothing for any other text.
std::optional<AdMode> ParseAdMode(std::string_view text);

} // namespace Veltmoor::Platform
