#pragma once
// The level's gold while it is played (kept in memory only): the coins on the field, in flight to the
// counter and of a boss shower, the gold earned so far and the counter's value. Every amount is 64-bit
// and saturates into 0…2147483647, the purse's range, so no run of pickups or bonuses can wrap round.
#include <cstdint>
#include <utility>
#include <vector>

namespace Veltmoor
{

class Gold;

class GoldHolderData
{
public:
    static constexpr std::int64_t MaxGold = 2147483647;

    /// `amount` clamped into 0…MaxGold.
    static std::int64_t Saturated(std::int64_t amount);

    /// Room for `coins` coins in every list, so a busy level does not grow them while it is played.
    void Reserve(std::size_t coins);
    /// A new level: no gold earned, the counter at the purse's `purseGold`. The coin lists are left to
    /// their owner.
    void Reset(std::int64_t purseGold);
    /// `coin` collected: its worth joins the level's gold and the counter, it moves from the field to the
    /// flight list, and the counter value it shows on arrival is recorded.
    void PickUpGold(Gold& coin);
    void DeletePickedGold(const Gold& coin);
    /// The counter value recorded for `coin` at its pickup, forgotten now; the current counter when none is.
    std::int64_t GetGoldDenomination(const Gold& coin);
    /// Bonus gold: the level's gold, the counter and every value still waiting for its coin grow by it.
    void AddBonusGold(std::int64_t value);
    void CalculateGold(std::int64_t value);
    /// The level's gold plus the worth of every coin still on the field.
    std::int64_t GetAllGold() const;

    std::int64_t GoldOnLevel() const { return goldOnLevel; }
    /// -1 until the first level starts.
    std::int64_t CachedMainGold() const { return cachedMainGold; }

    std::vector<Gold*> unpickedGold;
    std::vector<Gold*> pickedGold;
    std::vector<Gold*> fakeGold;

private:
    std::vector<std::pair<const Gold*, std::int64_t>> viewGoldCount;
    std::int64_t goldOnLevel = 0;
    std::int64_t cachedMainGold = -1;
};

} // namespace Veltmoor
