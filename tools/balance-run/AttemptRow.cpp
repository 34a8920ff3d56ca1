/*
 * Writes an attempt as one CSV line under a matching header. Both list the fixed fields first and
 * then one column per upgrade track, so a field added to one must be added to the other at the
 * same place.
 */
#include "AttemptRow.h"

#include "game/economy/UpgradeType.h"

#include <cstdio>

namespace Veltmoor::Tools
{

std::string AttemptRow::CsvHeader()
{
    std::string header = "attempt,level,boss,result,play_seconds,kills,gold_earned,purse,crystals,bought";
    for (std::size_t t = 0; t < Tracks; ++t)
        header += std::string(",") + NameOf(static_cast<UpgradeType>(t));
    return header;
}

std::string AttemptRow::ToCsv() const
{
    // Whatever was bought, as "Track=level" joined by ';' (the field stays free of commas).
    std::string bought;
    // Tracks raised to 3 and 2 give `A=3;B=2`, with the real track names; with no purchase the
    // field is empty.
    for (std::size_t t = 0; t < Tracks; ++t)
        if (boughtTo[t] > 0)
            bought += (bought.empty() ? "" : ";") + std::string(NameOf(static_cast<UpgradeType>(t))) + "=" +
                      std::to_string(boughtTo[t]);
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", playSeconds);
    std::string line = std::to_string(attempt) + "," + std::to_string(level) + "," + (boss ? "yes" : "no") +
                       "," + (won ? "won" : "lost") + "," + seconds + "," + std::to_string(kills) + "," +
                       std::to_string(goldEarned) + "," + std::to_string(purse) + "," +
                       std::to_string(crystals) + "," + bought;
    // `level` here is a track's level and hides the row's member.
    for (int level : upgrades)
        line += "," + std::to_string(level);
    return line;
}

} // namespace Veltmoor::Tools
