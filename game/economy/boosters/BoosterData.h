#pragma once
// One kind of booster and how many the player owns, always within 0…2147483647.
#include "game/economy/CurrencyAmount.h"
#include "game/foundation/BonusType.h"
#include "game/foundation/RecordReader.h"

#include <cstdint>

namespace Veltmoor
{

class BoosterData
{
public:
    /// A saved count outside 0…Max (a damaged file) is pulled back into it.
    BoosterData(BonusType boosterType, std::int64_t count)
        : boosterType(boosterType), count(CurrencyAmount::Saturate(count))
    {
    }
    /// Built from a saved entry: its "BoosterType" and "Count" members.
    static BoosterData Construct(const RecordParameters& parameters)
    {
        return BoosterData(parameters.Get<BonusType>("boosterType"), parameters.Get<std::int64_t>("count"));
    }

    BonusType BoosterType() const { return boosterType; }
    int Count() const { return count; }

    /// Adds `value` (negative to spend), saturated into 0…Max.
    void Add(std::int64_t value) { count = CurrencyAmount::Sum(count, value); }

    template <typename Self, typename Archive> static void Members(Self& self, Archive& archive)
    {
        archive.Member("BoosterType", self.boosterType);
        archive.Member("Count", self.count);
    }

private:
    BonusType boosterType;
    int count;
};

} // namespace Veltmoor
