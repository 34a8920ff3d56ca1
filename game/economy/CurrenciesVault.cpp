/*
 * Loads the purse at construction and funnels each grant or spend, from the bus or a direct call,
 * through AddSecretCurrency, which changes the balance and saves it.
 */
#include "game/economy/CurrenciesVault.h"

#include "game/foundation/EventsBus.h"
#include "game/foundation/Loader.h"
#include "game/foundation/events/AddingCurrencyEvent.h"

namespace Veltmoor
{

CurrenciesVault::CurrenciesVault(const CurrenciesVaultSettings& settings, Platform::DataFolder& folder)
    : settings(settings), folder(folder), file(folder, settings.SaveLoadSettings())
{
    // Without a bus the purse still works, but only through direct calls.
    if (EventsBus* bus = EventsBus::Instance())
        adding = bus->Subscribe<&CurrenciesVault::OnAddingCurrency>(this);
    LoadData();
}

void CurrenciesVault::LoadData()
{
    // Replaces all balances in memory and raises no event, so a view has to read them again
    // itself.
    data = Loader::LoadWithCrypto<CurrenciesData>(folder, settings.SaveLoadSettings());
}

void CurrenciesVault::SaveData()
{
    // At once: a purse is never left to a writer thread.
    file.SaveOrLog(data, EncodedSaveFile::When::Now,
                   "the purse was not saved, trying again at the next change: ");
}

void CurrenciesVault::AddCurrency(const AddingCurrencyEvent& currencyEvent)
{
    AddCurrency(currencyEvent.CurrencyType(), currencyEvent.Count());
}

void CurrenciesVault::AddCurrency(CurrencyType currencyType, std::int64_t value)
{
    AddSecretCurrency(currencyType, value);
    // Raised after the save, and also when the amount was 0 or the balance was already at its
    // limit.
    onCurrenciesChanged.Invoke();
}

void CurrenciesVault::AddSecretCurrency(CurrencyType currencyType, std::int64_t value)
{
    data.AddCurrency(currencyType, value);
    SaveData();
}

} // namespace Veltmoor
