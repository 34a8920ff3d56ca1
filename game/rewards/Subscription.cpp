#include "game/rewards/Subscription.h"

#include "game/cosmetics/Skins.h"
#include "game/economy/CurrenciesVault.h"
#include "game/economy/boosters/Boosters.h"
#include "game/foundation/Loader.h"
#include "game/foundation/UnbiasedOfflineTime.h"
#include "game/rewards/SubscriptionSettings.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

#include <optional>

namespace Veltmoor
{

Subscription::Subscription(const SubscriptionSettings& settings, Skin::Skins& skins, CurrenciesVault& vault,
                           Boosters& boosters, Platform::DataFolder& folder, const Platform::BootClock& clock,
                           Platform::Scene& scene)
    : settings(settings), skins(skins), vault(vault), boosters(boosters), folder(folder), clock(clock),
      scene(scene), file(folder, settings.SaveLoad())
{
}

void Subscription::Initialize()
{
    settings.Check(skins.Settings());
    // Every start: a skin already owned is left as it is.
    if (!settings.VipSkins().empty()) skins.AddSkins(settings.VipSkins());
    if (Loader::IsFileExist(folder, settings.SaveLoad()))
    {
        data = Loader::LoadWithCrypto<RewardTimerData>(folder, settings.SaveLoad());
        bonus.Init(data.TimerAt(UnbiasedOfflineTime::GetTick(clock)));
    }
    else
        CreateNewTimer();
    Save();
    isSubscriptionExist = true;
}

void Subscription::Tick()
{
    if (!isSubscriptionExist || bonus.IsTimerEnded()) return;
    const float dt = scene.GetTime().UnscaledDeltaTime();
    bonus.Tick(dt);
    if (bonus.IsTimerEnded()) return;
    saveTimer += dt;
    if (saveTimer >= settings.MinSaveTimerDelay())
    {
        saveTimer = 0;
        Write(EncodedSaveFile::When::InBackground); // in play: the frame does not wait for the storage
    }
}

bool Subscription::AddDailyRewards()
{
    if (!isSubscriptionExist || !bonus.IsTimerEnded()) return false;
    // One booster per entry whatever its count: the count is what the case shows. Lives and gold are no
    // daily prize.
    for (const RewardCaseData& reward : settings.Rewards())
        if (reward.RewardCaseType() == RewardCaseType::Gems)
            vault.AddCurrency(CurrencyType::Crystals, reward.Count());
        else if (const std::optional<BonusType> booster = BoosterOf(reward.RewardCaseType()))
            boosters.AddBooster(*booster, 1);
    CreateNewTimer();
    Save();
    return true;
}

void Subscription::CreateNewTimer()
{
    saveTimer = 0;
    bonus.Init(settings.DailySubscriptionTime());
}

void Subscription::Save()
{
    Write(EncodedSaveFile::When::Now);
}

void Subscription::Write(EncodedSaveFile::When when)
{
    data.SetLastTime(static_cast<double>(UnbiasedOfflineTime::GetTick(clock)), bonus.CurrentTimer());
    // The countdown stays in memory; the next save writes it again.
    file.SaveOrLog(data, when, "the VIP countdown was not saved: ");
}

} // namespace Veltmoor
