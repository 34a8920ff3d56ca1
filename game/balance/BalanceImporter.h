#pragma once
// Refreshes the stored balance from the designers' worksheets. A worksheet is read whole, parsed into a
// fresh provider with the same parser the game uses at start, and only when every row parsed and the
// table passed its checks does it replace the stored CSV (or, for skins and packs, the definitions) in
// one atomic write. Any failure (network, certificate, parse) leaves the stored data as it was and
// reports the worksheet, and for a parse failure the row and column.
#include "game/balance/BalanceImportSettings.h"
#include "game/balance/BalanceSheet.h"
#include "game/balance/WorksheetSource.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace Veltmoor
{

struct ImportResult
{
    BalanceSheet sheet = BalanceSheet::None;
    bool ok = false;
    bool skipped = false; // nothing to refresh (no definitions file yet); not a failure
    std::string message;
};

class BalanceImporter
{
public:
    /// Every worksheet that can be refreshed, in the order RefreshAll goes.
    static constexpr std::array<BalanceSheet, 9> Sheets = {
        BalanceSheet::BulletCount,  BalanceSheet::BulletFirepower, BalanceSheet::Level,
        BalanceSheet::Gold,         BalanceSheet::Bonuses,         BalanceSheet::RewardChest,
        BalanceSheet::Localization, BalanceSheet::Skins,           BalanceSheet::Packs};

    /// `dataFolder` is data/ (with balance/ and the definitions inside); `source` must outlive this.
    BalanceImporter(std::filesystem::path dataFolder, BalanceImportSettings settings,
                    WorksheetSource& source);

    ImportResult Refresh(BalanceSheet sheet);
    /// Refreshes every worksheet; one failing does not stop the others.
    std::vector<ImportResult> RefreshAll();

private:
    template <typename Provider> ImportResult RefreshRows(BalanceSheet sheet, Provider& provider);
    ImportResult RefreshDefinitions(BalanceSheet sheet, const std::string& relativePath);
    ImportResult Failed(BalanceSheet sheet, const std::string& why) const;

    std::filesystem::path dataFolder;
    BalanceImportSettings settings;
    WorksheetSource& source;
};

} // namespace Veltmoor
