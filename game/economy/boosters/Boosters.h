#pragma once
// Boosters the player owns, spent at a level's start. A stand-in with the agreed interface: it counts in
// memory only, until the real store of boosters takes its place.
#include "game/foundation/BonusType.h"
#include "platform/core/Event.h"

#include <array>
#include <climits>
#include <tuple>

namespace Veltmoor
{

class Boosters
{
public:
    using Dependencies = std::tuple<>;

    bool IsBoostersAvailable() const { return false; }
    int GetBooster(BonusType bonusType) const { return counts[static_cast<std::size_t>(bonusType)]; }
    void AddBooster(BonusType bonusType, int count)
    {
        int& owned = counts[static_cast<std::size_t>(bonusType)];
        owned = count > INT_MAX - owned ? INT_MAX : (owned + count < 0 ? 0 : owned + count);
        onBoostersUpdated.Invoke();
    }
    Platform::Event<>& OnBoostersUpdated() { return onBoostersUpdated; }

private:
    std::array<int, BonusTypeNames.size()> counts{};
    Platform::Event<> onBoostersUpdated;
};

} // namespace Veltmoor
