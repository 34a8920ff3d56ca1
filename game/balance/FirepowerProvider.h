/*
 * Declares the hooks through which DataProvider turns the BulletFirepower worksheet into
 * RemoteFirepowerSettings rows; id, firepower and price are scratch for the row being read.
 */
#pragma once
// The firepower upgrade rows (id = upgrade level).
#include "game/balance/DataProvider.h"
#include "game/balance/RemoteFirepowerSettings.h"

namespace Veltmoor
{

enum class FirepowerProviderVarType : int
{
    Level = 0,
    Firepower = 1,
    Price = 2,
};

class FirepowerProvider final : public DataProvider<RemoteFirepowerSettings>
{
public:
    FirepowerProvider() : DataProvider(BalanceSheet::BulletFirepower) {}

protected:
    void ParseData(const std::string& entry, int index) override;
    void AddNewData() override;
    void ResetScratch() override;
    // Matches the positions 0 to 2 of FirepowerProviderVarType; a new column needs both raised,
    // and a name from ColumnName.
    int ColumnCount() const override { return 3; }
    std::string ColumnName(int index) const override;
    void Validate() const override;

private:
    std::string id;
    int firepower = 0;
    int price = 0;
};

} // namespace Veltmoor
