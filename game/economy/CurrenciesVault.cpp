#include "game/economy/CurrenciesVault.h"

#include "game/foundation/EventsBus.h"
#include "game/foundation/Loader.h"
#include "game/foundation/SaveWriteError.h"
#include "game/foundation/Saver.h"
#include "game/foundation/events/AddingCurrencyEvent.h"
#include "platform/core/Log.h"

namespace Veltmoor
{

CurrenciesVault::CurrenciesVault(const CurrenciesVaultSettings& settings, Platform::DataFolder& folder)
    : settings(settings), folder(folder)
{
    if (EventsBus* bus = EventsBus::Instance())
        adding = bus->Subscribe<&CurrenciesVault::OnAddingCurrency>(this);
    LoadData();
}

void CurrenciesVault::LoadData()
{
    data = Loader::LoadWithCrypto<CurrenciesData>(folder, settings.SaveLoadSettings());
}

void CurrenciesVault::SaveData()
{
    try
    {
        Saver::SaveWithCrypto(folder, data, settings.SaveLoadSettings());
    }
    catch (const SaveWriteError& e)
    {
        Platform::Log::Error("the purse was not saved, trying again at the next change: ", e.what());
    }
}

void CurrenciesVault::AddCurrency(const AddingCurrencyEvent& currencyEvent)
{
    AddCurrency(currencyEvent.CurrencyType(), currencyEvent.Count());
}

void CurrenciesVault::AddCurrency(CurrencyType currencyType, std::int64_t value)
{
    AddSecretCurrency(currencyType, value);
    onCurrenciesChanged.Invoke();
}

void CurrenciesVault::AddSecretCurrency(CurrencyType currencyType, std::int64_t value)
{
    data.AddCurrency(currencyType, value);
    SaveData();
}

} // namespace Veltmoor
