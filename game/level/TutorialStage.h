#pragma once
// The stages a new player goes through: the first level with the main interface hidden, the first
// upgrade shown with a pointing finger, and done.
#include <array>
#include <optional>
#include <string_view>

namespace Veltmoor
{

enum class TutorialStage
{
    FirstLevel = 0,
    Upgrade = 1,
    Complete = 2
};

/// The names the stage is stored under.
inline constexpr std::array<std::string_view, 3> TutorialStageNames{"FirstLevel", "Upgrade", "Complete"};

inline std::string_view NameOf(TutorialStage stage)
{
    return TutorialStageNames[static_cast<std::size_t>(stage)];
}

/// The stage called exactly `name`, or nothing.
inline std::optional<TutorialStage> TutorialStageNamed(std::string_view name)
{
    for (std::size_t i = 0; i < TutorialStageNames.size(); ++i)
        if (TutorialStageNames[i] == name) return static_cast<TutorialStage>(i);
    return std::nullopt;
}

} // namespace Veltmoor
