/*
 * Declares the parser for the BulletCount worksheet, whose private fields carry one row's values
 * from the ParseData calls to AddNewData.
 */
#pragma once
// The bullets-per-second upgrade rows (id = upgrade level).
#include "game/balance/DataProvider.h"
#include "game/balance/RemoteBulletPerSecondSettings.h"

namespace Veltmoor
{

// Values are zero-based column positions. ParseData casts its index to this type, so the order
// here, ColumnName and ColumnCount must change together.
enum class BulletPerSecondProviderVarType : int
{
    Level = 0,
    Count = 1,
    Price = 2,
};

class BulletsPerSecondProvider final : public DataProvider<RemoteBulletPerSecondSettings>
{
public:
    BulletsPerSecondProvider() : DataProvider(BalanceSheet::BulletCount) {}

protected:
    void ParseData(const std::string& entry, int index) override;
    void AddNewData() override;
    void ResetScratch() override;
    int ColumnCount() const override { return 3; }
    std::string ColumnName(int index) const override;
    void Validate() const override;

private:
    std::string id;
    int count = 0;
    int price = 0;
};

} // namespace Veltmoor
