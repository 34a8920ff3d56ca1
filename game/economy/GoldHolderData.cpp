/*
 * Keeps two running sums, the level's gold and the counter, and for each collected coin the
 * counter value to show when it lands. CalculateGold moves both sums together, so pickups and
 * bonuses go through it. Coins are matched by address and not owned here.
 */
#include "game/economy/GoldHolderData.h"

#include "game/economy/Gold.h"

#include <algorithm>

namespace Veltmoor
{

std::int64_t GoldHolderData::Saturated(std::int64_t amount)
{
    return std::clamp<std::int64_t>(amount, 0, MaxGold);
}

void GoldHolderData::Reserve(std::size_t coins)
{
    unpickedGold.reserve(coins);
    pickedGold.reserve(coins);
    fakeGold.reserve(coins);
    viewGoldCount.reserve(coins);
}

void GoldHolderData::Reset(std::int64_t purseGold)
{
    goldOnLevel = 0;
    cachedMainGold = Saturated(purseGold);
    // Coins still in flight from the last level lose their recorded value and will show the new
    // counter on landing.
    viewGoldCount.clear();
}

void GoldHolderData::PickUpGold(Gold& coin)
{
    // Added before the value is recorded, so the record includes this coin: from a counter of 100,
    // coins worth 5 and 10 record 105 and 115.
    CalculateGold(coin.Worth());
    const auto it = std::find(unpickedGold.begin(), unpickedGold.end(), &coin);
    if (it != unpickedGold.end()) unpickedGold.erase(it);
    pickedGold.push_back(&coin);
    viewGoldCount.emplace_back(&coin, cachedMainGold);
}

void GoldHolderData::DeletePickedGold(const Gold& coin)
{
    const auto it = std::find(pickedGold.begin(), pickedGold.end(), &coin);
    if (it != pickedGold.end()) pickedGold.erase(it);
}

std::int64_t GoldHolderData::GetGoldDenomination(const Gold& coin)
{
    const auto it = std::find_if(viewGoldCount.begin(), viewGoldCount.end(),
                                 [&coin](const auto& entry) { return entry.first == &coin; });
    if (it == viewGoldCount.end()) return cachedMainGold;
    const std::int64_t value = it->second;
    viewGoldCount.erase(it);
    return value;
}

void GoldHolderData::AddBonusGold(std::int64_t value)
{
    CalculateGold(value);
    // Values already waiting must rise too, or a landing coin would set the counter back below the
    // bonus: after a bonus of 20, 105 and 115 become 125 and 135.
    for (auto& entry : viewGoldCount)
        entry.second = Saturated(entry.second + value);
}

void GoldHolderData::CalculateGold(std::int64_t value)
{
    goldOnLevel = Saturated(goldOnLevel + value);
    cachedMainGold = Saturated(cachedMainGold + value);
}

std::int64_t GoldHolderData::GetAllGold() const
{
    std::int64_t all = goldOnLevel;
    for (const Gold* coin : unpickedGold)
        all = Saturated(all + coin->Worth());
    return all;
}

} // namespace Veltmoor
