#pragma once
// Settings asset of the player's turret: what it reports when hit, how a companion turret's sprites are
// re-sorted when it takes the player's place, and how quickly the turret follows the finger.
#include "game/enemies/HitableType.h"

namespace Veltmoor
{

namespace Platform
{
class SortingLayerRegistry;
}

class SettingsReader;

class PlayerSettings
{
public:
    static constexpr const char* AssetName = "PlayerSettings";

    PlayerSettings() = default;
    PlayerSettings(::Veltmoor::HitableType hitableType, int sortingLayer, int orderInLayerModifier,
                   int maxHealth, float moveSpeed)
        : hitableType(hitableType), sortingLayer(sortingLayer), orderInLayerModifier(orderInLayerModifier),
          maxHealth(maxHealth), moveSpeed(moveSpeed)
    {
    }

    /// Reads the asset, the sorting layer by its name in `layers`; a missing field, an unknown layer, a
    /// maxHealth below 1 or a moveSpeed that is negative or not a number is a ConfigurationError naming it.
    static PlayerSettings Read(const SettingsReader& reader, const Platform::SortingLayerRegistry& layers);

    ::Veltmoor::HitableType HitableType() const { return hitableType; }
    /// The sorting layer (its number) a companion turret's sprites move to when it becomes the player's.
    int SortingLayer() const { return sortingLayer; }
    /// Added to each of those sprites' order in layer at that moment.
    int OrderInLayerModifier() const { return orderInLayerModifier; }
    int MaxHealth() const { return maxHealth; }
    /// Seconds the horizontal follow takes to catch up with the finger (larger is slower); not a speed.
    float MoveSpeed() const { return moveSpeed; }

private:
    ::Veltmoor::HitableType hitableType = ::Veltmoor::HitableType::Player;
    int sortingLayer = 0;
    int orderInLayerModifier = 0;
    int maxHealth = 1;
    float moveSpeed = 0.1f;
};

} // namespace Veltmoor
