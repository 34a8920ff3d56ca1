#pragma once
// The game's command-line options, parsed without side effects so a bad flag is reported before
// anything starts.
#include "platform/sdk/AdMode.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Veltmoor::App
{

/// The longest absence --advance-clock takes: a hundred years, far past every cap the game pays for.
constexpr std::int64_t MaxAdvanceClockSeconds = 100LL * 365 * 24 * 60 * 60;

struct Options
{
    bool headless = false;
    long long frames = -1; // -1: until the player quits
    std::uint64_t seed = 1;
    bool seedGiven = false;
    std::string dataDir;    // empty: the platform's per-user data folder
    std::string screenshot; // empty: none
    std::string language;   // empty: the system's
    std::string script;     // empty: no scripted input (see InputScript)
    bool bot = false;       // the bot plays (see Bot); never with a script
    std::string dumpState;  // empty: no state dump at exit
    Platform::AdMode adsMode = Platform::AdMode::Complete;
    /// Seconds the boot clock starts past its reading, as if the player had been away that long.
    std::int64_t advanceClockSeconds = 0;
    bool help = false;
};

struct ParseResult
{
    std::optional<Options> options; // empty when the command line is wrong
    std::string error;              // one line saying what is wrong
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

} // namespace Veltmoor::App
