#pragma once
// One prize to show in a case: its kind and amount. The picture follows from the kind, so the views pick
// it and the record stays a plain value that settings can list.
#include "game/store/RewardCaseType.h"

namespace Veltmoor
{

class RewardCaseData
{
public:
    RewardCaseData() = default;
    RewardCaseData(::Veltmoor::RewardCaseType rewardCaseType, int count)
        : rewardCaseType(rewardCaseType), count(count)
    {
    }

    ::Veltmoor::RewardCaseType RewardCaseType() const { return rewardCaseType; }
    int Count() const { return count; }
    void AddCount(int more) { count += more; }

    friend bool operator==(const RewardCaseData&, const RewardCaseData&) = default;

private:
    ::Veltmoor::RewardCaseType rewardCaseType = ::Veltmoor::RewardCaseType::Gold;
    int count = 0;
};

} // namespace Veltmoor
