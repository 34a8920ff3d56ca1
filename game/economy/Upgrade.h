#pragma once
// Base of the four track services: the track's level, the price of its next level (row L's price is
// charged to go from L to L + 1), its maximum and the value the upgrade panel shows for the level.
#include "game/economy/UpgradeSettings.h"
#include "platform/di/IInitializable.h"

namespace Veltmoor
{

class RemoteUpgradeSettings;
class Upgrades;

class Upgrade : public Platform::IInitializable
{
public:
    /// The percent tracks show 100 at level 1 and 10 more per level.
    static constexpr int MinPercent = 100;
    static constexpr int MinDifferencePercent = 10;

    Upgrade(const Upgrade&) = delete;
    Upgrade& operator=(const Upgrade&) = delete;

    const UpgradeSettings& Settings() const { return settings; }
    UpgradeType Type() const { return settings.upgradeType; }
    int Level();
    /// The price of row Level, looked up again only when the level changed; without that row the
    /// previous price stays (0 before any was found).
    int GetPrice();
    /// The level is the last row of the table: nothing more to buy.
    bool IsMax();
    /// The number the panel shows for the current level (followed by the track's suffix).
    virtual int GetValue() = 0;

    /// Fills the price cache.
    void Initialize() override;

    /// MinPercent + MinDifferencePercent × (level − 1); MinPercent below level 1; saturated at the
    /// largest int.
    static int PercentOf(int level);

protected:
    /// Both must outlive the track.
    Upgrade(Upgrades& upgrades, const UpgradeSettings& settings) : upgrades(upgrades), settings(settings) {}
    ~Upgrade() override = default;

    /// The row of `level` in the track's table, or nullptr.
    virtual const RemoteUpgradeSettings* Row(int level) const = 0;

    Upgrades& upgrades;

private:
    const UpgradeSettings& settings;
    int lastLevel = 0;
    int lastPrice = 0;
};

} // namespace Veltmoor
