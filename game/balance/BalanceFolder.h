#pragma once
// The stored worksheets in data/balance/: one CSV export per worksheet, "<BalanceSheet name>.csv", header
// row first. The game parses them at start through the same provider parser the import uses.
#include "game/balance/BalanceSheet.h"
#include "game/balance/DataProvider.h"

#include <filesystem>
#include <vector>

namespace Veltmoor
{

class BalanceFolder
{
public:
    /// `folder` is data/balance/ (or a test copy).
    explicit BalanceFolder(std::filesystem::path folder) : folder(std::move(folder)) {}

    const std::filesystem::path& Path() const { return folder; }
    std::filesystem::path FileOf(BalanceSheet sheet) const;

    /// The data rows of the stored worksheet (header dropped). Throws ConfigurationError naming the file
    /// when it is missing or is not CSV.
    std::vector<SheetEntry> ReadEntries(BalanceSheet sheet) const;

    /// Fills `provider` from its stored worksheet. Throws ConfigurationError naming the file, worksheet,
    /// row and column when a row does not parse or the table fails its checks.
    template <typename Provider> void Load(Provider& provider) const
    {
        const std::vector<SheetEntry> entries = ReadEntries(provider.Sheet());
        try
        {
            provider.Import(entries);
        }
        catch (const std::exception& e)
        {
            Fail(provider.Sheet(), e.what());
        }
    }

private:
    [[noreturn]] void Fail(BalanceSheet sheet, const std::string& why) const;

    std::filesystem::path folder;
};

} // namespace Veltmoor
