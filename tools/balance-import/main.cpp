// veltmoor-balance-import: the designers' refresh of the stored balance rows.
#include "ImportOptions.h"

#include "game/balance/BalanceImportSettings.h"
#include "game/balance/BalanceImporter.h"
#include "game/balance/WorksheetSource.h"
#include "game/foundation/ConfigurationError.h"
#include "game/foundation/SettingsFolder.h"
#include "platform/sdk/CurlHttpClient.h"
#include "platform/sdk/SpreadsheetFeed.h"

#include <cstdio>
#include <memory>

// Exit status 2 means the command line was wrong, 1 that the settings or a worksheet failed, and 0
// that help was shown or no worksheet failed.
int main(int argc, char** argv)
{
    using namespace Veltmoor;
    // `argv + 1` leaves out the program name, which the parser would reject as an unknown option.
    const Tools::ImportOptionsResult parsed = Tools::ParseImportOptions(
        std::vector<std::string>(argv + 1, argv + argc), std::filesystem::path(VELTMOOR_SOURCE_DIR) / "data");
    if (!parsed.options)
    {
        std::fprintf(stderr, "veltmoor-balance-import: %s\n%s", parsed.error.c_str(),
                     Tools::ImportUsage().c_str());
        return 2;
    }
    const Tools::ImportOptions& options = *parsed.options;
    if (options.help)
    {
        std::fputs(Tools::ImportUsage().c_str(), stdout);
        return 0;
    }
    try
    {
        const SettingsFolder settingsFolder(options.dataFolder / "settings");
        const auto settings = settingsFolder.Load<BalanceImportSettings>();
        // The key is needed only for the published spreadsheet, so a local CSV import works
        // without one. Checking here gives one clear message before any source is built.
        if (!options.csvFile && settings.SpreadsheetKey().empty())
        {
            std::fprintf(
                stderr,
                "veltmoor-balance-import: no spreadsheet key; set spreadsheetKey in %s, or use --file\n",
                settingsFolder.FileOf(BalanceImportSettings::AssetName).string().c_str());
            return 1;
        }
        Platform::CurlHttpClient http;
        // An empty address form in the settings selects the built-in one.
        Platform::SpreadsheetFeed feed(http, settings.UrlFormat().empty()
                                                 ? std::string(Platform::SpreadsheetFeed::DefaultUrlFormat)
                                                 : settings.UrlFormat());
        // `source` is declared after `http` and `feed` and before `importer`, so destruction in
        // reverse order removes each user before what it was given.
        std::unique_ptr<WorksheetSource> source;
        if (options.csvFile)
            source = std::make_unique<CsvFileSource>(*options.csvFile);
        else
            source = std::make_unique<SpreadsheetSource>(feed, settings);
        BalanceImporter importer(options.dataFolder, settings, *source);

        // A single refresh is wrapped in a vector so both modes share the reporting below.
        const std::vector<ImportResult> results =
            options.all ? importer.RefreshAll() : std::vector<ImportResult>{importer.Refresh(options.sheet)};
        int failures = 0;
        for (const ImportResult& r : results)
        {
            // Successes and skipped sheets go to stdout, failures to stderr.
            std::fprintf(r.ok || r.skipped ? stdout : stderr, "%s%s\n",
                         r.ok ? "" : (r.skipped ? "note: " : "error: "), r.message.c_str());
            // A skipped sheet is not a failure: two refreshed and one skipped still exit with 0,
            // while one error among them makes it 1.
            if (!r.ok && !r.skipped) ++failures;
        }
        return failures == 0 ? 0 : 1;
    }
    catch (const ConfigurationError& e)
    {
        std::fprintf(stderr, "veltmoor-balance-import: %s\n", e.what());
        return 1;
    }
}
