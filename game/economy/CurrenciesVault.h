#pragma once
// The purse: the single owner of the player's gold, crystals and lives. Every grant and spend goes
// through it; it writes the whole record after every change and only then tells its listeners, so they
// always read a balance that is already saved.
//
// The vault does not check affordability: a caller that spends compares GetCurrency with the price first
// and passes the negated price. Amounts are 64-bit and every balance saturates into 0…2147483647, so a
// spend past the balance leaves 0 and no grant, however large, can wrap round into a charge.
#include "game/economy/CurrenciesData.h"
#include "game/economy/CurrenciesVaultSettings.h"
#include "game/foundation/EncodedSaveFile.h"
#include "platform/core/Connection.h"
#include "platform/core/Event.h"
#include "platform/di/IDisposable.h"

#include <cstdint>
#include <tuple>

namespace Veltmoor
{

class AddingCurrencyEvent;

namespace Platform
{
class DataFolder;
}

class CurrenciesVault final : public Platform::IDisposable
{
public:
    using Dependencies = std::tuple<const CurrenciesVaultSettings&, Platform::DataFolder&>;

    /// Listens for AddingCurrencyEvent on the bus, then loads the saved purse (nothing is written).
    /// Both references must outlive this service.
    CurrenciesVault(const CurrenciesVaultSettings& settings, Platform::DataFolder& folder);
    CurrenciesVault(const CurrenciesVault&) = delete;
    CurrenciesVault& operator=(const CurrenciesVault&) = delete;

    void LoadData();
    /// Writes the whole record. A write that fails is logged and play goes on: the balances stay in
    /// memory and the next change writes all of them again.
    void SaveData();

    void AddCurrency(const AddingCurrencyEvent& currencyEvent);
    /// Adds `value` (negative to spend), saves, then raises OnCurrenciesChanged once.
    void AddCurrency(CurrencyType currencyType, std::int64_t value);
    /// Adds and saves but raises nothing: for a grant whose on-screen count runs up on its own.
    void AddSecretCurrency(CurrencyType currencyType, std::int64_t value);
    /// The balance; a currency never used before gets its entry (0) in memory, written at the next save.
    int GetCurrency(CurrencyType currencyType) { return data.GetCurrencyCount(currencyType); }

    const CurrenciesData& Data() const { return data; }
    Platform::Event<>& OnCurrenciesChanged() { return onCurrenciesChanged; }

    /// Stops listening to the bus.
    void Dispose() override { adding.Disconnect(); }

private:
    // The bus handler: one name, so the subscription needs no cast between the AddCurrency overloads.
    void OnAddingCurrency(const AddingCurrencyEvent& currencyEvent) { AddCurrency(currencyEvent); }

    const CurrenciesVaultSettings& settings;
    Platform::DataFolder& folder;
    // Kept: the purse is written on every change, also in play (a picked-up gold bonus).
    EncodedSaveFile file;
    CurrenciesData data;
    Platform::Connection adding;
    Platform::Event<> onCurrenciesChanged;
};

} // namespace Veltmoor
