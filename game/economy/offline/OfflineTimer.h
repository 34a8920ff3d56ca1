#pragma once
// Pays gold for time away from the game. The timer keeps the boot-clock second at which the player left
// (the app paused or quit, or the main screen sat untouched for minIdleTime), and on the way back (focus
// regained, or the first touch after idling) offers the whole minutes since then at the rate of the
// offline-revenue track, up to maxOfflineMin minutes. Open from level 2, on the main screen before a
// level starts.
//
// An offer stays pending until it is taken (plainly or doubled); meanwhile nothing recomputes it, but
// leaving still saves the moment. Taking it saves the moment again, so the next offer counts from there.
// Amounts are worked out in 64 bits and saturate into the purse's range; a boot clock behind the saved
// moment (the machine restarted) pays nothing.
#include "game/economy/offline/OfflineTimerData.h"
#include "game/services/IOfflineTimer.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Veltmoor
{

class CurrenciesVault;
class Level;
class OfflineRevenue;
class OfflineTimerSettings;

namespace Platform
{
class AudioClip;
class BootClock;
class DataFolder;
} // namespace Platform

class OfflineTimer final : public Platform::Component, public IOfflineTimer
{
public:
    static constexpr int SecondsInMin = 60;
    /// The smallest revenue that is offered.
    static constexpr int MinRevenue = 1;

    /// Injection method; everything given must outlive this component.
    void Construct(Level& level, OfflineRevenue& upgrade, CurrenciesVault& currenciesVault,
                   const OfflineTimerSettings& settings, Platform::DataFolder& folder,
                   const Platform::BootClock& clock);
    void OnInject(Platform::Injector& injector) override { injector.Call(this, &OfflineTimer::Construct); }

    /// Loads the record and counts as the app gaining focus.
    void Start() override;
    /// The idle watch (see IsIdle).
    void Update() override;
    void OnApplicationPause(bool paused) override { FocusApp(!paused); }
    void OnApplicationQuit() override { SaveLastTime(); }

    void Load();
    /// Gaining focus on the main screen from level 2 with no offer pending offers the revenue; losing
    /// focus saves the moment. Either resets the idle watch unless it stopped early.
    void FocusApp(bool hasFocus);
    /// Computes the revenue and, when it is at least MinRevenue, makes it the pending offer and raises
    /// OnOfflineRevenueGot.
    void GetOfflineRevenue();
    /// ceil(rate × whole minutes away), the minutes capped at maxOfflineMin; 0 before Start, without a
    /// gold row, or when the clock is behind the saved moment.
    int GetRevenue() const;
    /// Seconds since the saved moment; negative after a reboot of the machine.
    std::int64_t GetLeftTIme();
    void SaveLastTime();
    /// Pays `revenue` (clamped into the purse's range), ends the offer and saves the moment.
    void AddOfflineRevenue(std::int64_t revenue);
    void AddOfflineRevenue() { AddOfflineRevenue(offlineRevenue); }
    void AddDoublingOfflineRevenue() { AddOfflineRevenue(2 * static_cast<std::int64_t>(offlineRevenue)); }
    void EnableIdle();
    /// A touch: the idle watch restarts; after idling the revenue is offered and the record saved.
    void DisableIdle();

    /// While true a touch on the start area does not start the level: it ends the idling instead.
    bool IsIdle() const { return isIdle; }
    bool OfflineFunctionUnlocked() const override;
    int MaxOfflineMin() const override;
    const Platform::AudioClip* GetOfflineRevenueClip() const;
    const std::string& AdsId() const;
    /// The pending offer, or 0 when none is.
    int OfferedRevenue() const { return offlineRevenueCalculated ? offlineRevenue : 0; }
    bool OfferPending() const { return offlineRevenueCalculated; }
    /// Seconds since the saved moment, not yet paid for; 0 before the record is read or after a reboot.
    std::int64_t PendingSeconds() const;

    /// The amount of a new offer.
    Platform::Event<int>& OnOfflineRevenueGot() { return onOfflineRevenueGot; }

private:
    /// Whether the idle watch and focus offers apply now: the main screen before a level, from level 2.
    bool OnMainScreen() const;
    bool PointerWentDown() const;
    void Save();

    Level* level = nullptr;
    OfflineRevenue* upgrade = nullptr;
    CurrenciesVault* vault = nullptr;
    const OfflineTimerSettings* settings = nullptr;
    Platform::DataFolder* folder = nullptr;
    const Platform::BootClock* clock = nullptr;
    std::optional<OfflineTimerData> data;
    bool started = false; // stands for the gold rows being known: no revenue before the first run
    float idleTimer = 0.0f;
    bool isIdle = false;
    bool hasFocus = true;
    int offlineRevenue = 0;
    bool offlineRevenueCalculated = false;
    Platform::Event<int> onOfflineRevenueGot;
};

} // namespace Veltmoor
