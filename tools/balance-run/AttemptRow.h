#pragma once
// One attempt at a level as the balance run writes it: the attempt itself and the break after it (the
// purchases made before the next attempt, and the purse and crystals the next attempt starts with).
#include <array>
#include <cstdint>
#include <string>

namespace Veltmoor::Tools
{

struct AttemptRow
{
    static constexpr std::size_t Tracks = 4; // in UpgradeType order

    int attempt = 0; // 1-based, across the run
    int level = 0;
    bool boss = false;
    bool won = false;
    double playSeconds = 0; // game time from the start of play to the win or the loss
    int kills = 0;
    std::int64_t goldEarned = 0; // everything paid into the purse from this attempt's start to the next's
    std::int64_t purse = 0;      // gold as the next attempt starts (after the break's purchases)
    std::int64_t crystals = 0;
    std::array<int, Tracks> boughtTo{}; // the level a track was bought up to in the break, 0: not bought
    std::array<int, Tracks> upgrades{}; // every track's level as the next attempt starts

    static std::string CsvHeader();
    /// One CSV line, without the line break; no field holds a comma or a quote.
    std::string ToCsv() const;
};

} // namespace Veltmoor::Tools
