/*
 * Builds the VIP settings from a reader and matches their skins with the skins' asset. Read judges
 * each value by itself; whether a skin exists depends on another asset, so Check is a separate
 * step, which Subscription runs at its start before granting the skins.
 */
#include "game/rewards/SubscriptionSettings.h"

#include "game/cosmetics/SkinsSettings.h"
#include "game/foundation/ConfigurationError.h"
#include "game/foundation/SettingsReader.h"

#include <string>

namespace Veltmoor
{

SubscriptionSettings SubscriptionSettings::Read(const SettingsReader& reader)
{
    SubscriptionSettings s;
    s.saveLoadSettings = reader.GetSaveLoadSettings("saveLoadSettings");
    s.availabilityLevelSubscribe = reader.GetInt("availabilityLevelSubscribe");
    s.dailySubscriptionTime = reader.GetFloat("dailySubscriptionTime");
    // Written as a negation so that NaN is refused too: comparing it with 0 gives false.
    if (!(s.dailySubscriptionTime > 0)) reader.Fail("dailySubscriptionTime", "must be greater than 0");
    s.minSaveTimerDelay = reader.GetFloat("minSaveTimerDelay");
    // A delay of 0 would make Subscription::Tick save on every frame of a running countdown.
    if (!(s.minSaveTimerDelay > 0)) reader.Fail("minSaveTimerDelay", "must be greater than 0");
    for (const SettingsReader& skin : reader.Elements("vipSkins"))
        s.vipSkins.push_back(
            {skin.GetNamed<Skin::SkinType>("skinType", Skin::SkinTypeNames), skin.GetString("id")});
    for (const SettingsReader& reward : reader.Elements("rewards"))
    {
        const auto kind = reward.GetNamed<RewardCaseType>("rewardCaseType", RewardCaseTypeNames);
        const int count = reward.GetInt("count");
        if (count < 0) reward.Fail("count", "is negative");
        s.rewards.emplace_back(kind, count);
    }
    return s;
}

void SubscriptionSettings::Check(const Skin::SkinsSettings& skins) const
{
    // Stops at the first pack not found, so the message names a single skin.
    for (const Skin::SkinDataPack& pack : vipSkins)
        if (!skins.GetSkin(pack.skinType, pack.id))
            throw ConfigurationError(
                "SubscriptionSettings.vipSkins names the " +
                std::string(Skin::SkinTypeNames[static_cast<std::size_t>(pack.skinType)]) + " skin '" +
                pack.id + "', which SkinsSettings does not hold");
}

} // namespace Veltmoor
