#pragma once
// Settings asset of the companion turret: how it rides, how often it fires, how its graphic is sorted,
// and how it dies (the flicker, then the explosion).
#include "game/foundation/SaveLoadSettings.h"
#include "platform/core/Color.h"

#include <string>

namespace Veltmoor
{

namespace Platform
{
class SortingLayerRegistry;
}

class SettingsReader;

class SecondTurretSettings
{
public:
    static constexpr const char* AssetName = "SecondTurretSettings";
    /// Throws ConfigurationError naming a missing field, an unknown sorting layer or a value that is not
    /// positive where it must be.
    static SecondTurretSettings Read(const SettingsReader& reader,
                                     const Platform::SortingLayerRegistry& layers);

    ::Veltmoor::SaveLoadSettings saveLoadSettings; ///< the file of the companion's record
    std::string explosion;                         ///< template created where the companion dies
    int sortingLayer = 0;
    int orderInLayerModifier = 0;
    float shellsPerSecond = 1;
    float minDistanceToTarget = 1; ///< world units kept from the player
    float moveSpeed = 0.1f;        ///< smoothing time of the follow, seconds
    Platform::Color flickColor = Platform::Color::White();
    float flickRate = 0.1f;
    float flickDuration = 1;
};

} // namespace Veltmoor
