/*
 * Turns the command line into an `ImportOptions` or a one-line reason why it can't be used. A
 * single pass over the arguments fills the options and stops at the first bad one; rules between
 * options are checked only after the pass, so their order on the command line doesn't matter. The
 * worksheet names in the usage text and in the errors come from `BalanceImporter::Sheets`, so a
 * sheet added there shows up in both.
 */
#include "ImportOptions.h"

#include "game/balance/BalanceImporter.h"
#include "game/balance/MessageText.h"

namespace Veltmoor::Tools
{

namespace
{
ImportOptionsResult Error(std::string why)
{
    // Empty options mark the failure; callers test them, not the text.
    return {std::nullopt, std::move(why)};
}

std::string SheetNames()
{
    std::string names;
    // The separator goes before each name but the first, so the list has no trailing comma.
    for (BalanceSheet sheet : BalanceImporter::Sheets)
        names += (names.empty() ? "" : ", ") + std::string(BalanceSheetName(sheet));
    return names;
}
} // namespace

std::string ImportUsage()
{
    return "usage: veltmoor-balance-import [--data DIR] (--all | --sheet NAME [--file CSV])\n"
           "  --all         refresh every worksheet from the published spreadsheet\n"
           "  --sheet NAME  refresh one worksheet: " +
           SheetNames() +
           "\n"
           "  --file CSV    read that worksheet from a local CSV export instead (header row first)\n"
           "  --data DIR    the game's data folder (default: the repository's data/)\n"
           "The spreadsheet key, address form and worksheet ids (sheetIds) are in\n"
           "DIR/settings/BalanceImportSettings.json.\n"
           "A worksheet replaces the stored one only when every row parsed; otherwise nothing changes.\n";
}

ImportOptionsResult ParseImportOptions(const std::vector<std::string>& arguments,
                                       std::filesystem::path defaultData)
{
    ImportOptions options;
    options.dataFolder = std::move(defaultData);
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string& a = arguments[i];
        // Takes the argument after the current option and moves `i` onto it, so the loop doesn't
        // read it as an option. It is taken even if it starts with a dash: `--sheet --all` reports
        // an unknown worksheet named `--all`.
        const auto value = [&]() -> std::optional<std::string>
        {
            if (i + 1 >= arguments.size()) return std::nullopt;
            return arguments[++i];
        };
        if (a == "--help" || a == "-h")
            options.help = true;
        else if (a == "--all")
            options.all = true;
        else if (a == "--sheet")
        {
            const auto name = value();
            if (!name) return Error("--sheet needs a worksheet name (" + SheetNames() + ")");
            const auto sheet = BalanceSheetFromName(*name);
            // `None` is refused by name too, since the check after the loop reads it as no
            // `--sheet` given.
            if (!sheet || *sheet == BalanceSheet::None)
                return Error("unknown worksheet " + MessageText::Quoted(*name) + " (" + SheetNames() + ")");
            options.sheet = *sheet;
        }
        else if (a == "--file")
        {
            const auto file = value();
            if (!file) return Error("--file needs a CSV file");
            options.csvFile = *file;
        }
        else if (a == "--data")
        {
            const auto folder = value();
            if (!folder) return Error("--data needs a folder");
            options.dataFolder = *folder;
        }
        else
            return Error("unknown option " + MessageText::Quoted(a));
    }
    // Help skips the checks below, so `--help` alone is valid, but a bad argument anywhere has
    // already returned an error.
    if (options.help) return {options, {}};
    // Equal sides mean both were given (true, true) or neither (false, false); just one of them
    // passes.
    if (options.all == (options.sheet != BalanceSheet::None))
        return Error("give either --all or --sheet NAME");
    if (options.all && options.csvFile) return Error("--file reads one worksheet; use it with --sheet");
    return {options, {}};
}

} // namespace Veltmoor::Tools
