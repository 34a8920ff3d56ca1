#pragma once
// The saved levels of the four upgrade tracks and the purchase of the next level with gold. The damage
// of a shell (the firepower row of the firepower level) is cached here for the weapons.
//
// A purchase is refused, and nothing changes, when the purse does not cover the price, when the price
// is negative, or when the track is at its maximum (its level is the number of its rows): a level past
// the last row would have no row to read, at once or at any later start.
#include "game/economy/UpgradeType.h"
#include "game/economy/UpgradesData.h"
#include "game/economy/UpgradesSettings.h"
#include "platform/core/Event.h"

#include <tuple>

namespace Veltmoor
{

class BulletsPerSecondProvider;
class CurrenciesVault;
class FirepowerProvider;
class GoldProvider;
class ProviderController;

namespace Platform
{
class DataFolder;
}

class Upgrades
{
public:
    using Dependencies = std::tuple<const UpgradesSettings&, const ProviderController&, CurrenciesVault&,
                                    Platform::DataFolder&>;

    /// Loads the saved levels (pulling any past its table's last row back to it) and the firepower.
    /// Nothing is written. All references must outlive this service.
    Upgrades(const UpgradesSettings& settings, const ProviderController& providers, CurrenciesVault& vault,
             Platform::DataFolder& folder);
    /// The same with the row tables given directly.
    Upgrades(const UpgradesSettings& settings, const BulletsPerSecondProvider& bulletsPerSecondRows,
             const FirepowerProvider& firepowerRows, const GoldProvider& goldRows, CurrenciesVault& vault,
             Platform::DataFolder& folder);
    Upgrades(const Upgrades&) = delete;
    Upgrades& operator=(const Upgrades&) = delete;

    void LoadData();
    /// Writes the levels; a failed write is logged and play goes on (the next purchase writes them all).
    void SaveData();
    /// Reads the damage from the firepower row of the firepower level; without that row the damage
    /// stays what it was.
    void UpdateFirepower();

    /// Damage of one shell at the current firepower level.
    int Firepower() const { return firepower; }
    /// The saved level, 1 or more (a track never used gets its entry at 1, written at the next save).
    int GetUpgradeLvl(UpgradeType type) { return data.GetUpgradeLevel(type); }
    /// Rows of the track's table: its last level.
    int MaxLevel(UpgradeType type) const;
    bool IsMax(UpgradeType type) { return GetUpgradeLvl(type) >= MaxLevel(type); }
    /// Whether the purse holds `price` gold.
    bool IsUpgradeAvailable(int price);

    /// Buys the next level of `type` for `price`: gold is charged (the purse saves and raises its
    /// OnCurrenciesChanged), the level rises and is saved, the firepower follows a firepower purchase,
    /// then OnUpgradeChanged. Refused (false, nothing changes) as the class comment says.
    bool Upgrade(UpgradeType type, int price);

    const UpgradesData& Data() const { return data; }
    Platform::Event<>& OnUpgradeChanged() { return onUpgradeChanged; }

private:
    const UpgradesSettings& settings;
    const BulletsPerSecondProvider& bulletsPerSecondRows;
    const FirepowerProvider& firepowerRows;
    const GoldProvider& goldRows;
    CurrenciesVault& vault;
    Platform::DataFolder& folder;
    UpgradesData data;
    int firepower = 0;
    Platform::Event<> onUpgradeChanged;
};

} // namespace Veltmoor
