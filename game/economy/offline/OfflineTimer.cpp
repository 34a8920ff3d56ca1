/*
 * Measures how long the player was away or idle and turns that time into gold. Losing focus, or
 * staying idle on the main screen long enough, stamps the clock's tick into the saved data;
 * regaining focus or pressing again compares the present tick with that stamp and announces the
 * revenue. Once a sum is announced, focus and idle handling work out no other until
 * AddOfflineRevenue pays and stamps anew. Construct must come first, then Start, since GetRevenue
 * returns 0 until Start has run.
 */
#include "game/economy/offline/OfflineTimer.h"

#include "game/balance/RemoteGoldSettings.h"
#include "game/economy/CurrenciesVault.h"
#include "game/economy/GoldHolderData.h"
#include "game/economy/OfflineRevenue.h"
#include "game/economy/offline/OfflineTimerSettings.h"
#include "game/foundation/Loader.h"
#include "game/foundation/SaveWriteError.h"
#include "game/foundation/Saver.h"
#include "game/foundation/UnbiasedOfflineTime.h"
#include "game/level/Level.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>

namespace Veltmoor
{

void OfflineTimer::Construct(Level& level, OfflineRevenue& upgrade, CurrenciesVault& currenciesVault,
                             const OfflineTimerSettings& settings, Platform::DataFolder& folder,
                             const Platform::BootClock& clock)
{
    this->level = &level;
    this->upgrade = &upgrade;
    vault = &currenciesVault;
    this->settings = &settings;
    this->folder = &folder;
    this->clock = &clock;
}

void OfflineTimer::Start()
{
    Load();
    // Must be set before FocusApp, whose revenue would otherwise be 0 and the time since the last
    // session would go unannounced.
    started = true;
    FocusApp(true);
}

void OfflineTimer::Load()
{
    if (!folder || !settings) return;
    data = Loader::LoadWithCrypto<OfflineTimerData>(*folder, settings->saveLoadSettings);
    // No leaving moment was ever saved (the game was ended before it could write one): the time away is
    // unknown, so it counts from now rather than from the boot clock's zero.
    if (!data->IsUsed() && clock) data->SetLastTime(UnbiasedOfflineTime::GetTick(*clock));
}

bool OfflineTimer::OnMainScreen() const
{
    return level && level->LevelState() == LevelState::Prepare && OfflineFunctionUnlocked();
}

void OfflineTimer::FocusApp(bool focus)
{
    hasFocus = focus;
    if (focus)
    {
        // Away from the main screen, or with a sum still waiting to be taken, returning to the
        // game works nothing out.
        if (!OnMainScreen() || offlineRevenueCalculated) return;
        GetOfflineRevenue();
    }
    else
        SaveLastTime();
    idleTimer = 0.0f;
}

bool OfflineTimer::PointerWentDown() const
{
    const auto* input = GetScene().GetSystem<Platform::Input>();
    if (!input) return false;
    const auto& fingers = input->Fingers();
    return std::any_of(fingers.begin(), fingers.end(),
                       [](const Platform::Finger& finger) { return finger.downThisFrame; });
}

void OfflineTimer::Update()
{
    // Idle time counts only while the main screen is shown in focus and no sum is waiting.
    if (!settings || !OnMainScreen() || offlineRevenueCalculated || !hasFocus) return;
    idleTimer += GetScene().GetTime().DeltaTime();
    // The press is handled before the threshold test, so a press in the very frame the limit is
    // reached restarts the wait.
    if (PointerWentDown()) DisableIdle();
    if (!isIdle && idleTimer >= settings->minIdleTime) EnableIdle();
}

void OfflineTimer::EnableIdle()
{
    isIdle = true;
    // The stamp is taken when the threshold is reached, so the wait itself is not paid: with a
    // limit of 30 seconds, a press after 100 is credited with about 70.
    SaveLastTime();
}

void OfflineTimer::DisableIdle()
{
    idleTimer = 0.0f;
    // A press before idling began only restarts the wait; there is no idle stretch to pay for.
    if (!isIdle) return;
    isIdle = false;
    GetOfflineRevenue();
    Save();
}

void OfflineTimer::GetOfflineRevenue()
{
    offlineRevenue = GetRevenue();
    // A sum below MinRevenue is not announced and leaves the flag clear, so a later return or
    // press can try again.
    if (offlineRevenue < MinRevenue) return;
    // Set before the event: a handler that calls AddOfflineRevenue at once clears the flag, and
    // setting it afterwards would block all later revenue.
    offlineRevenueCalculated = true;
    onOfflineRevenueGot.Invoke(offlineRevenue);
}

int OfflineTimer::GetRevenue() const
{
    if (!started || !upgrade || !settings || !data) return 0;
    const RemoteGoldSettings* row = upgrade->CurrentRow();
    if (!row) return 0;
    const std::int64_t elapsed = UnbiasedOfflineTime::GetTick(*clock) - data->LastTime();
    // A clock behind the saved moment has restarted with the machine: the time away is unknown.
    if (elapsed < 0) return 0;
    // The integer division drops a started minute, and the cap limits long absences. With a cap of
    // 120, 500 minutes away count as 120, which at 0.25 a minute pays 30; 10 minutes at that rate
    // give 2.5, rounded up to 3.
    const std::int64_t minutes = std::min<std::int64_t>(elapsed / SecondsInMin, settings->maxOfflineMin);
    // Single precision, as the rate is written: 0.1 a minute for 10 minutes pays 1, not 2.
    const float revenue = std::ceil(std::max(row->OfflineRevenue(), 0.0f) * static_cast<float>(minutes));
    // Clamped while still floating: converting a value beyond int's range would be undefined.
    return static_cast<int>(
        std::clamp(static_cast<double>(revenue), 0.0, static_cast<double>(GoldHolderData::MaxGold)));
}

std::int64_t OfflineTimer::GetLeftTIme()
{
    // Loads on demand, so the answer does not depend on Start having run.
    if (!data) Load();
    if (!data || !clock) return 0;
    // May be negative when the clock has restarted since the stamp; PendingSeconds gives 0 in that
    // case.
    return UnbiasedOfflineTime::GetTick(*clock) - data->LastTime();
}

std::int64_t OfflineTimer::PendingSeconds() const
{
    // Being const, this cannot load the data, so it reports 0 until something else has.
    if (!data || !clock) return 0;
    return std::max<std::int64_t>(UnbiasedOfflineTime::GetTick(*clock) - data->LastTime(), 0);
}

void OfflineTimer::SaveLastTime()
{
    // Focus can be lost before Start has loaded the data, and the moment of leaving still has to
    // be recorded.
    if (!data) Load();
    if (!data || !clock) return;
    data->SetLastTime(UnbiasedOfflineTime::GetTick(*clock));
    Save();
}

void OfflineTimer::Save()
{
    if (!data || !folder || !settings) return;
    try
    {
        Saver::SaveWithCrypto(*folder, *data, settings->saveLoadSettings);
    }
    catch (const SaveWriteError& e)
    {
        // The new stamp remains in memory after a failed write, so revenue within this session is
        // still measured from it.
        Platform::Log::Error("the moment of leaving was not saved: ", e.what());
    }
}

void OfflineTimer::AddOfflineRevenue(std::int64_t revenue)
{
    // The amount comes from the caller, not from offlineRevenue, so a doubled sum can be paid
    // through here too.
    if (vault) vault->AddCurrency(CurrencyType::Gold, GoldHolderData::Saturated(revenue));
    offlineRevenue = 0;
    offlineRevenueCalculated = false;
    // Moves the stamp to the present, so the stretch just paid for is not counted again.
    SaveLastTime();
}

bool OfflineTimer::OfflineFunctionUnlocked() const
{
    // Offline revenue starts with level 2.
    return level && level->CurrentLevel() > 1;
}

int OfflineTimer::MaxOfflineMin() const
{
    return settings ? settings->maxOfflineMin : 0;
}

const Platform::AudioClip* OfflineTimer::GetOfflineRevenueClip() const
{
    return settings ? settings->getOfflineRevenueClip : nullptr;
}

const std::string& OfflineTimer::AdsId() const
{
    // The function returns a reference, so the fallback must be static to outlive the call.
    static const std::string none;
    return settings ? settings->adsId : none;
}

} // namespace Veltmoor
