#pragma once
// Settings asset of the rewarded advertisements: the ad unit they are loaded for.
#include <string>

namespace Veltmoor
{

class SettingsReader;

class AdsSettings
{
public:
    static constexpr const char* AssetName = "AdsSettings";

    AdsSettings() = default;
    explicit AdsSettings(std::string rewardedAdUnitId) : rewardedAdUnitId(std::move(rewardedAdUnitId)) {}

    /// Reads the asset; throws ConfigurationError naming the field that is missing or mistyped.
    static AdsSettings Read(const SettingsReader& reader);

    const std::string& RewardedAdUnitId() const { return rewardedAdUnitId; }

private:
    std::string rewardedAdUnitId;
};

} // namespace Veltmoor
