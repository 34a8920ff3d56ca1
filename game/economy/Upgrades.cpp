/*
 * Loads, sells and saves track levels, using the size of each row table as that track's limit.
 * Loading clamps the levels first and then looks up the damage, so the lookup uses a corrected
 * level. A purchase passes all its checks before it touches the purse, then changes the level, the
 * save and the damage, and announces itself last.
 */
#include "game/economy/Upgrades.h"

#include "game/balance/ProviderController.h"
#include "game/economy/CurrenciesVault.h"
#include "game/foundation/Loader.h"
#include "game/foundation/SaveWriteError.h"
#include "game/foundation/Saver.h"
#include "platform/core/Log.h"

#include <cstdint>
#include <string>

namespace Veltmoor
{

Upgrades::Upgrades(const UpgradesSettings& settings, const ProviderController& providers,
                   CurrenciesVault& vault, Platform::DataFolder& folder)
    : Upgrades(settings, providers.BulletsPerSecondProvider(), providers.FirepowerProvider(),
               providers.GoldProvider(), vault, folder)
{
}

Upgrades::Upgrades(const UpgradesSettings& settings, const BulletsPerSecondProvider& bulletsPerSecondRows,
                   const FirepowerProvider& firepowerRows, const GoldProvider& goldRows,
                   CurrenciesVault& vault, Platform::DataFolder& folder)
    : settings(settings), bulletsPerSecondRows(bulletsPerSecondRows), firepowerRows(firepowerRows),
      goldRows(goldRows), vault(vault), folder(folder)
{
    LoadData();
}

void Upgrades::LoadData()
{
    // The loop below may call GetUpgradeData while iterating: each type is already present, so
    // nothing is appended and the iterators stay valid.
    data = Loader::LoadWithCrypto<UpgradesData>(folder, settings.saveLoadSettings);
    // Only entries already saved: a track never used stays absent, as a fresh record has it.
    for (const UpgradeData& entry : data.Upgrades())
        data.GetUpgradeData(entry.UpgradeType()).ClampTo(MaxLevel(entry.UpgradeType()));
    UpdateFirepower();
}

void Upgrades::SaveData()
{
    try
    {
        Saver::SaveWithCrypto(folder, data, settings.saveLoadSettings);
    }
    catch (const SaveWriteError& e)
    {
        Platform::Log::Error("the upgrade levels were not saved, trying again at the next purchase: ",
                             e.what());
    }
}

void Upgrades::UpdateFirepower()
{
    // Rows are keyed by the level as text, so level 3 reads row "3".
    const int level = GetUpgradeLvl(UpgradeType::Firepower);
    if (const RemoteFirepowerSettings* row = firepowerRows.GetRemoteSettings(std::to_string(level)))
        firepower = row->Firepower();
    else
        Platform::Log::Error("no firepower row for level ", level, ": the damage stays ", firepower);
}

int Upgrades::MaxLevel(UpgradeType type) const
{
    switch (type)
    {
    case UpgradeType::BulletsPerSecond:
        return bulletsPerSecondRows.DataCount();
    case UpgradeType::Firepower:
        return firepowerRows.DataCount();
    // Both of these tracks take their length from the gold table.
    case UpgradeType::GoldDrop:
    case UpgradeType::OfflineRevenue:
        break;
    }
    return goldRows.DataCount();
}

bool Upgrades::IsUpgradeAvailable(int price)
{
    return vault.GetCurrency(CurrencyType::Gold) >= price;
}

bool Upgrades::Upgrade(UpgradeType type, int price)
{
    // A price equal to the purse passes: 50 gold buys an upgrade costing 50.
    if (price < 0 || IsMax(type) || !IsUpgradeAvailable(price)) return false;
    // Listeners of the purse run here, before the level rises, and still see the old level and
    // price.
    vault.AddCurrency(CurrencyType::Gold, -std::int64_t{price});
    data.Upgrade(type);
    SaveData();
    // The damage is renewed before the event, so listeners already read the new value.
    if (type == UpgradeType::Firepower) UpdateFirepower();
    onUpgradeChanged.Invoke();
    return true;
}

} // namespace Veltmoor
