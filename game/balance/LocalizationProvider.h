#pragma once
// The localised texts by id, in English and Russian.
#include "game/balance/BalanceSheet.h"
#include "game/balance/DataProvider.h"
#include "game/balance/RemoteLocalizationSettings.h"
#include "game/foundation/SystemLanguage.h"

#include <string>
#include <string_view>
#include <vector>

namespace Veltmoor
{

enum class LocalizationProviderVarType : int
{
    Id = 0,
    English = 1,
    Russian = 2,
};

class LocalizationProvider
{
public:
    BalanceSheet Sheet() const { return balanceSheet; }
    const std::vector<RemoteLocalizationSettings>& Localizations() const { return localizations; }

    /// The text of the first row with `id` in `language`; "" for a missing id or a language other than
    /// English and Russian.
    std::string GetLocalization(SystemLanguage language, std::string_view id) const;

    /// Replaces the texts: per entry cell 0 is the id, cell 1 English, cell 2 Russian (a missing cell is
    /// empty); entries without an id are skipped. Throws BalanceParseError for an id that appears twice,
    /// and then keeps the previous texts.
    void Import(const std::vector<SheetEntry>& entries);

private:
    BalanceSheet balanceSheet = BalanceSheet::Localization;
    std::vector<RemoteLocalizationSettings> localizations;
};

} // namespace Veltmoor
