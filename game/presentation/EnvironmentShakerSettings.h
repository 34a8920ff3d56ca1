#pragma once
// Settings asset of the environment shake (data/settings/EnvironmentShakerSettings.json): per zombie size,
// how far along each axis the scene shakes, how many times and for how long.
#include "game/foundation/ZombieSizeType.h"
#include "platform/core/Vector3.h"

#include <vector>

namespace Veltmoor
{

class SettingsReader;

class EnvironmentShakerSettings
{
public:
    static constexpr const char* AssetName = "EnvironmentShakerSettings";

    struct ShakeData
    {
        ZombieSizeType zombieSizeType = ZombieSizeType::Size1;
        Platform::Vector3 direction{0, 0, 0};
        int shakeForce = 0;
        float shakeDuration = 0;
    };

    /// Reads "shakeData" [{zombieSizeType, direction {x, y, z}, shakeForce, shakeDuration}]; a negative
    /// count or duration is a ConfigurationError naming it.
    static EnvironmentShakerSettings Read(const SettingsReader& reader);
    explicit EnvironmentShakerSettings(std::vector<ShakeData> data = {}) : shakeData(std::move(data)) {}

    const std::vector<ShakeData>& Data() const { return shakeData; }
    /// The first record of that size; all zeros (no visible shake) when there is none.
    ShakeData For(ZombieSizeType size) const;

private:
    std::vector<ShakeData> shakeData;
};

} // namespace Veltmoor
