#pragma once
// Weights of a weighted choice, in row order: which bonus a box holds (ids are bonus names) or which
// reward case is given.
#include "game/balance/DataProvider.h"
#include "game/balance/RemoteDropChanceSettings.h"

namespace Veltmoor
{

enum class DropChanceProviderVarType : int
{
    Id = 0,
    DropChance = 1,
};

class DropChanceProvider final : public DataProvider<RemoteDropChanceSettings>
{
public:
    /// `sheet` is Bonuses or RewardChest: one provider per worksheet.
    explicit DropChanceProvider(BalanceSheet sheet) : DataProvider(sheet) {}

    /// The weights in row order, as DropChance::GetRandom takes them.
    std::vector<int> Weights() const;

protected:
    void ParseData(const std::string& entry, int index) override;
    void AddNewData() override;
    void ResetScratch() override;
    int ColumnCount() const override { return 2; }
    std::string ColumnName(int index) const override
    {
        return index == 0 ? "Id" : index == 1 ? "DropChance" : "";
    }
    void Validate() const override;

private:
    std::string id;
    int dropChance = 0;
};

} // namespace Veltmoor
