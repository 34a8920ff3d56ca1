#pragma once
// Binds the store's services: the rewarded advertisements (reached as IAds by the offers), started on
// the given ad service with the ad unit of data/settings/AdsSettings.json, the customer who handles
// the packs' purchase requests, and the roulette that pays a won level's gold again.
#include "game/foundation/Installer.h"
#include "game/foundation/SettingsFolder.h"
#include "game/store/AdsSettings.h"

#include <optional>

namespace Veltmoor
{

namespace Platform
{
class Analytics;
class RewardedAds;
} // namespace Platform

class StoreInstaller final : public Installer
{
public:
    /// `sdk` may be null (no advertisements); both must outlive every scene of the run.
    StoreInstaller(SettingsFolder folder, Platform::RewardedAds* sdk, Platform::Analytics& analytics)
        : folder(std::move(folder)), sdk(sdk), analytics(analytics)
    {
    }

    /// Throws ConfigurationError naming the file and the field when the asset is incomplete.
    void Install(Platform::Container& container) override;

private:
    SettingsFolder folder;
    Platform::RewardedAds* sdk;
    Platform::Analytics& analytics;
    std::optional<AdsSettings> adsSettings;
};

} // namespace Veltmoor
