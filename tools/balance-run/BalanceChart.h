#pragma once
// The balance run's picture: clear time per level as bars (boss levels in their own colour), every lost
// attempt as a cross at the time it lasted, and below them the purse after each level as a line.
// Drawn offscreen with the game's renderer, so it needs no window.
#include "AttemptRow.h"

#include "platform/device/Status.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Veltmoor::Tools
{

class BalanceChart
{
public:
    // Portrait, as the game's renderer draws: two plots one above the other.
    static constexpr int Width = 720;
    static constexpr int Height = 1280;

    /// Writes the chart of `rows` (in the order played) as a PNG; `caption` is the line under the title.
    static Platform::Status Write(const std::vector<AttemptRow>& rows, const std::string& caption,
                                  const std::filesystem::path& file);
};

} // namespace Veltmoor::Tools
