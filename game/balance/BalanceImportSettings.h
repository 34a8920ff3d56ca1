#pragma once
// Settings of the balance import tool (data/settings/BalanceImportSettings.json): which published
// spreadsheet to read, the address form of its worksheets, and where the skin and pack definitions are.
#include <string>
#include <utility>

namespace Veltmoor
{

class SettingsReader;

class BalanceImportSettings
{
public:
    static constexpr const char* AssetName = "BalanceImportSettings";

    BalanceImportSettings() = default;
    BalanceImportSettings(std::string spreadsheetKey, std::string urlFormat, std::string skinDefinitions,
                          std::string packDefinitions)
        : spreadsheetKey(std::move(spreadsheetKey)), urlFormat(std::move(urlFormat)),
          skinDefinitions(std::move(skinDefinitions)), packDefinitions(std::move(packDefinitions))
    {
    }

    static BalanceImportSettings Read(const SettingsReader& reader);

    /// The key of the balance spreadsheet; empty until a designer sets it.
    const std::string& SpreadsheetKey() const { return spreadsheetKey; }
    /// Address of one worksheet's CSV form, "{key}" and "{sheet}" filled in by the feed; empty for the
    /// feed's usual address.
    const std::string& UrlFormat() const { return urlFormat; }
    /// Paths of the definitions files, relative to the data folder.
    const std::string& SkinDefinitions() const { return skinDefinitions; }
    const std::string& PackDefinitions() const { return packDefinitions; }

private:
    std::string spreadsheetKey;
    std::string urlFormat;
    std::string skinDefinitions;
    std::string packDefinitions;
};

} // namespace Veltmoor
