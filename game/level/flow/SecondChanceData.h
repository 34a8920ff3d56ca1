#pragma once
// The second chance of one level attempt; never saved, a new attempt starts afresh.
#include "game/level/flow/SecondChanceType.h"

namespace Veltmoor
{

class SecondChanceData
{
public:
    ::Veltmoor::SecondChanceType SecondChanceType() const { return secondChanceType; }
    float AdsChanceTimer() const { return adsChanceTimer; }
    bool AdsChanceAvailable() const { return adsChanceAvailable; }

private:
    friend class SecondChance;

    ::Veltmoor::SecondChanceType secondChanceType = ::Veltmoor::SecondChanceType::Await;
    float adsChanceTimer = 0;
    bool adsChanceAvailable = true;
};

} // namespace Veltmoor
