/*
 * Builds the player's settings from a reader. The fields are all fetched before the range checks,
 * so a missing one is reported ahead of a bad value.
 */
#include "game/player/PlayerSettings.h"

#include "game/foundation/SettingsReader.h"

#include <cmath>

namespace Veltmoor
{

PlayerSettings PlayerSettings::Read(const SettingsReader& reader,
                                    const Platform::SortingLayerRegistry& layers)
{
    const auto hitableType = reader.GetEnum("hitableType", HitableType::Player, HitableType::BonusBox);
    const int sortingLayer = reader.GetSortingLayer("sortingLayer", layers);
    const int orderInLayerModifier = reader.GetInt("orderInLayerModifier");
    const int maxHealth = reader.GetInt("maxHealth");
    const float moveSpeed = reader.GetFloat("moveSpeed");
    if (maxHealth < 1) reader.Fail("maxHealth", "must be at least 1");
    // Zero passes and -0.5 fails the first test; infinity passes it and is caught by the second.
    if (!(moveSpeed >= 0.0f) || !std::isfinite(moveSpeed))
        reader.Fail("moveSpeed", "must be 0 or more seconds");
    return PlayerSettings(hitableType, sortingLayer, orderInLayerModifier, maxHealth, moveSpeed);
}

} // namespace Veltmoor
