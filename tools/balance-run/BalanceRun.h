#pragma once
// One balance run: the bot plays the real game headless from a fresh (or copied) save over the shipped or
// the given balance rows, as fast as the frames can be computed, and a row is written per attempt as soon
// as its break is over, so a stopped run keeps every finished attempt. The chart is drawn at the end.
#include "AttemptRow.h"
#include "RunOptions.h"

#include <cstdio>
#include <string>
#include <vector>

namespace Veltmoor::Tools
{

class BalanceRun
{
public:
    enum class End
    {
        Reached, // the levels or attempts asked for were played
        Budget,  // the wall-time budget ran out
        Signal,  // SIGINT or SIGTERM
        Stalled, // no attempt began or ended for a long stretch of game time
        Failed   // the game or a file could not be set up (see error)
    };

    struct Report
    {
        End end = End::Failed;
        std::string error;
        std::vector<AttemptRow> rows;
        long long frames = 0;
        double gameSeconds = 0;    // game time played (unscaled: what a player would wait)
        double wallSeconds = 0;    // spent in the frame loop
        double physicsSeconds = 0; // the frames' physics phase
        double frameSeconds = 0;   // every phase of the frames
    };

    /// Game time without an attempt starting or ending after which the run gives up on the bot.
    static constexpr double StallSeconds = 10 * 60;

    explicit BalanceRun(RunOptions options) : options(std::move(options)) {}

    /// Plays, writes the CSV and the chart, and tells progress on `progress` when it is not null.
    Report Play(std::FILE* progress);

private:
    RunOptions options;
};

} // namespace Veltmoor::Tools
