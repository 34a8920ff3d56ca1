#pragma once
// Settings asset of the VIP benefits: the daily countdown's save file and length, how often it is saved,
// the first level that shows the VIP button, the skins VIP owns and the daily prizes.
#include "game/cosmetics/SkinDataPack.h"
#include "game/foundation/SaveLoadSettings.h"
#include "game/store/RewardCaseData.h"

#include <vector>

namespace Veltmoor
{

class SettingsReader;

namespace Skin
{
class SkinsSettings;
}

class SubscriptionSettings
{
public:
    static constexpr const char* AssetName = "SubscriptionSettings";

    SubscriptionSettings() = default;
    SubscriptionSettings(SaveLoadSettings saveLoadSettings, float dailySubscriptionTime,
                         float minSaveTimerDelay, std::vector<RewardCaseData> rewards,
                         std::vector<Skin::SkinDataPack> vipSkins = {})
        : saveLoadSettings(std::move(saveLoadSettings)), dailySubscriptionTime(dailySubscriptionTime),
          minSaveTimerDelay(minSaveTimerDelay), vipSkins(std::move(vipSkins)), rewards(std::move(rewards))
    {
    }

    /// Reads the asset; throws ConfigurationError naming the field that is missing or wrong.
    static SubscriptionSettings Read(const SettingsReader& reader);
    /// Throws ConfigurationError for a VIP skin the skins' asset does not hold.
    void Check(const Skin::SkinsSettings& skins) const;

    const SaveLoadSettings& SaveLoad() const { return saveLoadSettings; }
    int AvailabilityLevelSubscribe() const { return availabilityLevelSubscribe; }
    float DailySubscriptionTime() const { return dailySubscriptionTime; }
    float MinSaveTimerDelay() const { return minSaveTimerDelay; }
    /// The skins granted, in their listed order.
    const std::vector<Skin::SkinDataPack>& VipSkins() const { return vipSkins; }
    const std::vector<RewardCaseData>& Rewards() const { return rewards; }

private:
    SaveLoadSettings saveLoadSettings;
    int availabilityLevelSubscribe = 1;
    float dailySubscriptionTime = 86400;
    float minSaveTimerDelay = 5;
    std::vector<Skin::SkinDataPack> vipSkins;
    std::vector<RewardCaseData> rewards;
};

} // namespace Veltmoor
