/*
 * Draws a bonus row by weight and creates its pickup. The row lists and settings.bonuses share one
 * index, so a drawn row number leads straight to its settings entry. Each draw rebuilds chances,
 * giving 0 to the last drawn row and to types that an exclusion blocks at that moment, then stores
 * its result for the next draw.
 */
#include "game/bonuses/BonusFactory.h"

#include "game/balance/ProviderController.h"
#include "game/bonuses/BonusFactorySettings.h"
#include "game/bonuses/BonusView.h"
#include "game/bonuses/SmallCannons.h"
#include "game/bonuses/TripleShot.h"
#include "game/foundation/ConfigurationError.h"
#include "game/foundation/DropChance.h"
#include "game/player/SecondTurretHolder.h"

namespace Veltmoor
{

BonusFactory::BonusFactory(const BonusFactorySettings& settings, const ProviderController& providers,
                           PickupFactory& pickupFactory, RandomSource& random, TripleShot& tripleShot,
                           SecondTurretHolder& secondTurretHolder, SmallCannons& smallCannons)
    : BonusFactory(settings, providers.BonusesDropChanceProvider().AllData(), pickupFactory, random)
{
    // The lambdas hold references and are asked at each draw, so the state of that moment counts,
    // not the one at construction.
    AddExclusion(BonusType::TripleShot, [&tripleShot] { return tripleShot.IsActive(); });
    AddExclusion(BonusType::SecondTurret,
                 [&secondTurretHolder] { return secondTurretHolder.SecondTurret() != nullptr; });
    AddExclusion(BonusType::SmallCannon, [&smallCannons] { return smallCannons.IsMaxCannons(); });
}

BonusFactory::BonusFactory(const BonusFactorySettings& settings,
                           const std::vector<RemoteDropChanceSettings>& rows, PickupFactory& pickupFactory,
                           RandomSource& random)
    : settings(settings), pickupFactory(pickupFactory), random(random)
{
    // The rows are read once: parsing an id at every draw would only repeat the same answer.
    for (const RemoteDropChanceSettings& row : rows)
    {
        const std::optional<BonusType> type = ParseBonusType(row.Id());
        if (!type) throw ConfigurationError("bonus drop chances: row id '" + row.Id() + "' names no bonus");
        rowTypes.push_back(*type);
        rowChances.push_back(row.DropChance());
    }
    // GetRandomBonus indexes bonuses by row number without a check, so every row needs an entry.
    // Only the counts are compared: entry i has to describe the bonus of row i. Extra entries are
    // accepted but never drawn.
    if (settings.bonuses.size() < rowTypes.size())
        throw ConfigurationError("BonusFactorySettings.bonuses has " +
                                 std::to_string(settings.bonuses.size()) + " entries for " +
                                 std::to_string(rowTypes.size()) + " drop-chance rows");
    chances.resize(rowTypes.size());
}

void BonusFactory::AddExclusion(BonusType type, std::function<bool()> excluded)
{
    exclusions.push_back({type, std::move(excluded)});
}

bool BonusFactory::IsAvailable(BonusType type) const
{
    // Exclusions add up: a type may have several, and one that holds is enough to block it.
    for (const Exclusion& e : exclusions)
        if (e.type == type && e.excluded()) return false;
    return true;
}

int BonusFactory::GetRandomBonusIndex()
{
    // With chances 50, 30, 20 and row 0 drawn last, the weights become 0, 30, 20 if nothing else
    // is excluded.
    for (std::size_t i = 0; i < rowTypes.size(); ++i)
        chances[i] = static_cast<int>(i) != lastBonusIndex && IsAvailable(rowTypes[i]) ? rowChances[i] : 0;
    // A -1 is stored too and matches no row, so the next draw has no repeat to block. A single
    // available row with a positive weight therefore gives 0, -1, 0 and so on.
    lastBonusIndex = DropChance::GetRandom(chances, random);
    return lastBonusIndex;
}

BonusView* BonusFactory::GetRandomBonus()
{
    const int index = GetRandomBonusIndex();
    if (index < 0) return nullptr;
    return &pickupFactory.Create(settings.bonuses[static_cast<std::size_t>(index)]);
}

} // namespace Veltmoor
