/*
 * Fetches worksheets, proves that their rows parse and writes the outcome into the data folder,
 * giving one ImportResult per worksheet. Refresh chooses between two paths: RefreshRows stores the
 * worksheet's own cells as CSV, while RefreshDefinitions merges its rows into an existing JSON
 * file. Both fetch and parse before the single write at their end, so a bad worksheet is turned
 * away while the old file is still in place. Failures they detect go through Failed, which words
 * them alike.
 */
#include "game/balance/BalanceImporter.h"

#include "game/balance/BalanceParseError.h"
#include "game/balance/BulletsPerSecondProvider.h"
#include "game/balance/CsvWriter.h"
#include "game/balance/DropChanceProvider.h"
#include "game/balance/FirepowerProvider.h"
#include "game/balance/GoldProvider.h"
#include "game/balance/LevelProvider.h"
#include "game/balance/LocalizationProvider.h"
#include "game/balance/MessageText.h"
#include "game/balance/PacksProvider.h"
#include "game/balance/SkinsProvider.h"
#include "platform/device/DataFolder.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>

namespace Veltmoor
{

namespace
{
// Writes `text` as `file` atomically; gives the error, or "" on success.
std::string WriteAtomically(const std::filesystem::path& file, const std::string& text)
{
    std::string error;
    const std::optional<Platform::DataFolder> folder = Platform::DataFolder::Open(file.parent_path(), &error);
    if (!folder) return "cannot open " + file.parent_path().string() + ": " + error;
    // The folder is already open at the parent path, so only the bare file name is passed on.
    const Platform::Status status = folder->WriteAllText(file.filename().string(), text);
    return status ? std::string() : status.Error();
}

// Failed appends this to every message, so Failed may be called only while the stored file has not
// been replaced.
const char* const Unchanged = "; the stored data is unchanged";
} // namespace

BalanceImporter::BalanceImporter(std::filesystem::path dataFolder, BalanceImportSettings settings,
                                 WorksheetSource& source)
    : dataFolder(std::move(dataFolder)), settings(std::move(settings)), source(source)
{
}

ImportResult BalanceImporter::Failed(BalanceSheet sheet, const std::string& why) const
{
    // The suffix is joined on after OneLine has run, so shaping `why` cannot alter it. Both flags
    // stay false, which sets a failure apart from a skip.
    return {sheet, false, false, MessageText::OneLine(why) + Unchanged};
}

// The provider serves only as a check here: its parsed rows go away with it when Refresh returns,
// and what gets stored is the fetched text, cell for cell.
template <typename Provider> ImportResult BalanceImporter::RefreshRows(BalanceSheet sheet, Provider& provider)
{
    Platform::WorksheetResult fetched = source.Fetch(sheet);
    if (!fetched.worksheet) return Failed(sheet, DescribeSheet(sheet) + ": " + fetched.error);
    const Platform::Worksheet& worksheet = *fetched.worksheet;
    try
    {
        provider.Import(worksheet.entries);
    }
    catch (const BalanceParseError& e)
    {
        // The exception text already begins with the worksheet's description, so none is put in
        // front as in the other failures.
        return Failed(sheet, e.what());
    }
    std::vector<std::vector<std::string>> rows;
    rows.reserve(worksheet.entries.size() + 1);
    // The header goes back on top because entries come without it. This makes the first entry
    // record 2 of the file, the same number that parse errors give it.
    rows.push_back(worksheet.header);
    rows.insert(rows.end(), worksheet.entries.begin(), worksheet.entries.end());
    const std::filesystem::path file =
        dataFolder / "balance" / (std::string(BalanceSheetName(sheet)) + ".csv");
    if (const std::string error = WriteAtomically(file, CsvWriter::Write(rows)); !error.empty())
        return Failed(sheet, DescribeSheet(sheet) + ": " + error);
    return {sheet, true, false,
            DescribeSheet(sheet) + ": " + std::to_string(worksheet.entries.size()) + " rows stored in " +
                file.string()};
}

ImportResult BalanceImporter::RefreshDefinitions(BalanceSheet sheet, const std::string& relativePath)
{
    const std::filesystem::path file = dataFolder / relativePath;
    // The empty path needs its own test: joined to dataFolder it names the folder itself, which
    // can exist. Testing before the fetch means that a skipped worksheet is never requested.
    if (relativePath.empty() || !std::filesystem::exists(file))
        return {sheet, false, true, DescribeSheet(sheet) + ": skipped, no definitions at " + file.string()};
    Platform::WorksheetResult fetched = source.Fetch(sheet);
    if (!fetched.worksheet) return Failed(sheet, DescribeSheet(sheet) + ": " + fetched.error);

    std::ifstream in(file, std::ios::binary);
    // With exceptions turned off, bad JSON comes back as a discarded value, tested next. The
    // ordered type keeps members in file order, so the rewrite does not shuffle the definitions.
    nlohmann::ordered_json definitions = nlohmann::ordered_json::parse(in, nullptr, false);
    if (definitions.is_discarded())
        return Failed(sheet, DescribeSheet(sheet) + ": " + file.string() + " is not valid JSON");
    int updated = 0;
    try
    {
        // Import edits the document in memory. If it throws halfway, the partly changed copy is
        // dropped and the file keeps its old content. Any sheet other than Skins is treated as
        // Packs, so Refresh must pass only those two.
        updated = sheet == BalanceSheet::Skins
                      ? SkinsProvider().Import(fetched.worksheet->entries, definitions)
                      : PacksProvider().Import(fetched.worksheet->entries, definitions);
    }
    catch (const BalanceParseError& e)
    {
        return Failed(sheet, e.what());
    }
    // The whole document is written again with two-space indentation, even when `updated` is 0,
    // which still counts as success.
    if (const std::string error = WriteAtomically(file, definitions.dump(2) + "\n"); !error.empty())
        return Failed(sheet, DescribeSheet(sheet) + ": " + error);
    return {sheet, true, false,
            DescribeSheet(sheet) + ": " + std::to_string(updated) + " definitions updated in " +
                file.string()};
}

// Each call builds a fresh provider, so no rows carry over from one refresh to the next. A new
// worksheet needs a case here and an entry in Sheets, or RefreshAll will pass it by.
ImportResult BalanceImporter::Refresh(BalanceSheet sheet)
{
    switch (sheet)
    {
    case BalanceSheet::BulletCount:
    {
        BulletsPerSecondProvider provider;
        return RefreshRows(sheet, provider);
    }
    case BalanceSheet::BulletFirepower:
    {
        FirepowerProvider provider;
        return RefreshRows(sheet, provider);
    }
    case BalanceSheet::Level:
    {
        LevelProvider provider;
        return RefreshRows(sheet, provider);
    }
    case BalanceSheet::Gold:
    {
        GoldProvider provider;
        return RefreshRows(sheet, provider);
    }
    case BalanceSheet::Bonuses:
    case BalanceSheet::RewardChest:
    {
        // Two worksheets share this provider type, so it is told which one it serves; its errors
        // would otherwise name the wrong one.
        DropChanceProvider provider(sheet);
        return RefreshRows(sheet, provider);
    }
    case BalanceSheet::Localization:
    {
        LocalizationProvider provider;
        return RefreshRows(sheet, provider);
    }
    case BalanceSheet::Skins:
        return RefreshDefinitions(sheet, settings.SkinDefinitions());
    case BalanceSheet::Packs:
        return RefreshDefinitions(sheet, settings.PackDefinitions());
    case BalanceSheet::None:
        // None, or a number outside the enumeration, ends up at the failure below instead of
        // fetching anything.
        break;
    }
    return Failed(sheet, "there is no worksheet to refresh for " + std::string(BalanceSheetName(sheet)));
}

std::vector<ImportResult> BalanceImporter::RefreshAll()
{
    std::vector<ImportResult> results;
    // Results are in the order of Sheets, so results[i] belongs to Sheets[i], skipped and failed
    // worksheets included.
    for (BalanceSheet sheet : Sheets)
        results.push_back(Refresh(sheet));
    return results;
}

} // namespace Veltmoor
