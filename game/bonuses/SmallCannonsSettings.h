#pragma once
// Settings asset of the small cannons: their save file and cap, the level that starts earning them, the
// group's shot rhythm, and their orbit in depth (sorting layers in front and behind, speed, sizes); also
// the homing shell they fire.
#include "game/foundation/SaveLoadSettings.h"
#include "game/player/SmallCannonShellSettings.h"
#include "platform/core/Vector3.h"

namespace Veltmoor
{

namespace Platform
{
class SortingLayerRegistry;
}

class SmallCannonsSettings
{
public:
    static constexpr const char* AssetName = "SmallCannonsSettings";
    /// Throws ConfigurationError naming a missing field, an unknown sorting layer or a cap below 0.
    static SmallCannonsSettings Read(const SettingsReader& reader,
                                     const Platform::SortingLayerRegistry& layers);

    ::Veltmoor::SaveLoadSettings saveLoadSettings;
    int maxCannons = 0;
    int minLevelForGet = 1;
    float maxShootDelay = 1;
    int backSortingLayer = 0;
    int forwardSortingLayer = 0;
    Platform::Vector3 startCannonPosition;
    float speedRotation = 0; ///< degrees per second
    float speedChangingSize = 0;
    Platform::Vector3 minSize, maxSize;
    SmallCannonShellSettings smallCannonShellSettings;
};

} // namespace Veltmoor
