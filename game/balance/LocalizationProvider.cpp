/*
 * Holds localised texts as a list of rows, replaced as a whole by Import and searched from the
 * front by GetLocalization. The new list is built aside and moved in last, so a failing import
 * leaves lookups with the old texts.
 */
#include "game/balance/LocalizationProvider.h"

#include "game/balance/BalanceParseError.h"
#include "game/balance/MessageText.h"

#include <set>

namespace Veltmoor
{

std::string LocalizationProvider::GetLocalization(SystemLanguage language, std::string_view id) const
{
    for (const auto& row : localizations)
    {
        if (row.Id() != id) continue;
        if (language == SystemLanguage::English) return row.English();
        if (language == SystemLanguage::Russian) return row.Russian();
        return {};
    }
    return {};
}

void LocalizationProvider::Import(const std::vector<SheetEntry>& entries)
{
    std::vector<RemoteLocalizationSettings> fresh;
    std::set<std::string> ids;
    for (std::size_t r = 0; r < entries.size(); ++r)
    {
        const SheetEntry& entry = entries[r];
        const auto cell = [&](std::size_t i) { return i < entry.size() ? entry[i] : std::string(); };
        const std::string id = cell(0);
        // Tested before the duplicate check, so several blank rows do not clash with each other.
        if (id.empty()) continue;
        // Entry 0 is worksheet row 2, below the header, hence r + 2; the column is counted from 1.
        if (!ids.insert(id).second)
            throw BalanceParseError(balanceSheet, static_cast<int>(r) + 2, 1, "Id",
                                    "id " + MessageText::Quoted(id) + " appears twice");
        fresh.emplace_back(id, cell(1), cell(2));
    }
    localizations = std::move(fresh);
}

} // namespace Veltmoor
