#pragma once
// Where an import reads a worksheet from: the published spreadsheet, or a local CSV export.
#include "game/balance/BalanceImportSettings.h"
#include "game/balance/BalanceSheet.h"
#include "game/balance/GDocService.h"
#include "platform/sdk/SpreadsheetFeed.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace Veltmoor
{

class WorksheetSource
{
public:
    virtual ~WorksheetSource() = default;
    /// The worksheet with its header apart, or why it could not be read.
    virtual Platform::WorksheetResult Fetch(BalanceSheet sheet) = 0;
};

/// The published spreadsheet of the settings through `feed`, each worksheet under the id the settings
/// give it (its worksheet number unless mapped).
class SpreadsheetSource final : public WorksheetSource
{
public:
    /// `feed` must outlive this.
    SpreadsheetSource(Platform::SpreadsheetFeed& feed, BalanceImportSettings settings)
        : feed(feed), settings(std::move(settings))
    {
    }
    Platform::WorksheetResult Fetch(BalanceSheet sheet) override
    {
        return GDocService::GetSpreadsheetListFeed(feed, settings.SpreadsheetKey(), settings.SheetId(sheet));
    }

private:
    Platform::SpreadsheetFeed& feed;
    BalanceImportSettings settings;
};

/// One CSV file, whatever worksheet is asked for.
class CsvFileSource final : public WorksheetSource
{
public:
    explicit CsvFileSource(std::filesystem::path file) : file(std::move(file)) {}
    /// A directory in place of the file is named as such, rather than read as an empty worksheet.
    Platform::WorksheetResult Fetch(BalanceSheet) override
    {
        std::error_code error;
        if (std::filesystem::is_directory(file, error))
            return {std::nullopt, "\"" + file.string() + "\" is a directory, not a CSV file"};
        return Platform::SpreadsheetFeed::ReadFile(file);
    }

private:
    std::filesystem::path file;
};

} // namespace Veltmoor
