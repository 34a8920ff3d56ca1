/*
 * Declares the reader of the fourteen-column gold worksheet. GoldProviderVarType fixes what each
 * cell position means, and the private fields hold one row's values until AddNewData turns them
 * into a RemoteGoldSettings.
 */
#pragma once
// The gold rows (id = gold-drop or offline-revenue upgrade level).
#include "game/balance/DataProvider.h"
#include "game/balance/RemoteGoldSettings.h"

namespace Veltmoor
{

/// Cell positions of the gold worksheet; 1 to 8 are the denominations.
enum class GoldProviderVarType : int
{
    // The values are cell positions, not coin worths: fiveHundred is 8 here and 500 in GoldType.
    id = 0,
    one = 1,
    two = 2,
    five = 3,
    ten = 4,
    fifty = 5,
    hundred = 6,
    twoHundredFifty = 7,
    fiveHundred = 8,
    GoldCountPerZombie = 9,
    DropChance = 10,
    Price = 11,
    BonusGold = 12,
    OfflineRevenue = 13,
};

class GoldProvider final : public DataProvider<RemoteGoldSettings>
{
public:
    GoldProvider() : DataProvider(BalanceSheet::Gold) {}

protected:
    void ParseData(const std::string& entry, int index) override;
    void AddNewData() override;
    void ResetScratch() override;
    // One more than the last position, OfflineRevenue = 13.
    int ColumnCount() const override { return 14; }
    std::string ColumnName(int index) const override;
    void Validate() const override;

private:
    std::string id;
    int goldCountPerZombie = 0;
    int dropChance = 0;
    int bonusGold = 0;
    float offlineRevenue = 0.0f;
    int price = 0;
    // Denomination and chance pairs of the current row, in the order their cells were parsed.
    std::vector<RemoteGoldSettings::GoldSettings> goldSettings;
};

} // namespace Veltmoor
