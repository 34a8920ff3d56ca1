#include "game/balance/BalanceImportSettings.h"

#include "game/foundation/SettingsReader.h"

namespace Veltmoor
{

BalanceImportSettings BalanceImportSettings::Read(const SettingsReader& reader)
{
    return BalanceImportSettings(reader.GetString("spreadsheetKey"), reader.GetString("urlFormat"),
                                 reader.GetString("skinDefinitions"), reader.GetString("packDefinitions"));
}

} // namespace Veltmoor
