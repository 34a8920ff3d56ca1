/*
 * Runs the state of the offer made when the turret dies. TryGiveChance either freezes the game and
 * opens the offer or reports the loss at once; ActivateSecondChance then lets Tick count down the
 * advertisement time. UseSecondChance and Refuse both close the offer through MarkUsed before
 * raising their event. A level start or reset replaces the data, which makes a new offer possible.
 * The isActive flag marks an open offer and turns away repeated calls.
 */
#include "game/level/flow/SecondChance.h"

#include "game/economy/CurrenciesVault.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/RandomSource.h"
#include "game/foundation/events/BackgroundMusicEvent.h"
#include "game/foundation/events/GameCameraShakeEvent.h"
#include "game/foundation/events/HapticEvent.h"
#include "game/foundation/events/InvulnerabilityEvent.h"
#include "game/foundation/events/PlaySoundEvent.h"
#include "game/foundation/events/StopBackgroundMusicEvent.h"
#include "game/level/GameTimeScale.h"
#include "game/level/Level.h"
#include "game/level/TutorialProgress.h"
#include "game/level/flow/SecondChanceSettings.h"
#include "game/store/IPurchase.h"
#include "game/store/PacksSettings.h"
#include "platform/time/Time.h"

namespace Veltmoor
{

SecondChance::SecondChance(Level& level, const SecondChanceSettings& settings,
                           CurrenciesVault& currenciesVault, const PacksSettings& packs, RandomSource& random,
                           GameTimeScale& timeScale, const TutorialProgress& tutorial)
    : settings(settings), currenciesVault(currenciesVault), packs(packs), random(random),
      timeScale(timeScale), tutorial(tutorial)
{
    levelConnections = {level.OnLevelStarted().Connect<&SecondChance::Reset>(this),
                        level.OnLevelReseted().Connect<&SecondChance::Reset>(this)};
}

int SecondChance::LifeCount() const
{
    return currenciesVault.GetCurrency(CurrencyType::Life);
}

void SecondChance::TryGiveChance()
{
    EventsBus* bus = EventsBus::Instance();
    if (bus)
    {
        bus->Notify(HapticEvent(settings.Duration(), settings.Amplitude()));
        bus->Notify(GameCameraShakeEvent(ZombieSizeType::Size1));
        bus->Notify(StopBackgroundMusicEvent());
        bus->Notify(PlaySoundEvent(settings.LoseAudioClip()));
    }
    // The effects above and this laugh come before the check below, so they repeat even for a
    // death during an open offer.
    PlayRandomLaugh();
    // A death while the offer is already open (a body still falling onto the frozen turret) changes nothing.
    if (isActive) return;
    if (data.secondChanceType != SecondChanceType::SecondChanceUsed &&
        tutorial.CurrentStage() != TutorialStage::FirstLevel)
    {
        // Freeze and flag are set before the event, so listeners already find the game frozen and
        // the offer open.
        timeScale.SetFrozen(GameTimeScale::Freeze::SecondChanceOffer, true);
        isActive = true;
        onTryingGiveChance.Invoke();
    }
    else
        onSecondChanceExpired.Invoke();
}

void SecondChance::ActivateSecondChance()
{
    // Only an open offer still in Await moves on, so a late call after MarkUsed cannot start the
    // countdown.
    if (isActive && data.secondChanceType == SecondChanceType::Await)
        data.secondChanceType = SecondChanceType::Active;
}

void SecondChance::Tick()
{
    if (data.secondChanceType != SecondChanceType::Active || !data.adsChanceAvailable) return;
    // Real time is needed here: the offer itself holds the game's time frozen.
    data.adsChanceTimer += timeScale.Time().UnscaledDeltaTime();
    const float window = settings.Controller().timeAccessToAds;
    // The flag falls before the event goes out. With a 5 second window, 4.99 plus a 0.02 frame
    // gives 5.01: the option closes, listeners get (5.01, 5), and later ticks return early.
    if (data.adsChanceTimer >= window) data.adsChanceAvailable = false;
    onAdsTimeChanged.Invoke(data.adsChanceTimer, window);
}

void SecondChance::MarkUsed()
{
    data.secondChanceType = SecondChanceType::SecondChanceUsed;
    timeScale.SetFrozen(GameTimeScale::Freeze::SecondChanceOffer, false);
    isActive = false;
}

void SecondChance::UseSecondChance()
{
    // Taken once: a second tap while the window closes must not revive twice.
    if (!isActive) return;
    // Closing the offer first means a listener that calls back into UseSecondChance or Refuse is
    // stopped by isActive.
    MarkUsed();
    onSecondChanceGave.Invoke();
    if (EventsBus* bus = EventsBus::Instance())
    {
        // Each call to Invulnerability builds a new queue, so the one tested here is not the one
        // sent.
        if (!settings.Invulnerability().empty())
            bus->Notify(InvulnerabilityEvent(settings.Invulnerability()));
        bus->Notify(BackgroundMusicEvent());
    }
}

void SecondChance::Refuse()
{
    if (!isActive) return;
    MarkUsed();
    onSecondChanceExpired.Invoke();
}

void SecondChance::UseLife()
{
    currenciesVault.AddCurrency(CurrencyType::Life, -1);
}

const PackSettings& SecondChance::LifePack() const
{
    return packs.Get(settings.LifePack());
}

void SecondChance::BuyLife()
{
    const PackSettings& pack = LifePack();
    // The result arrives through the callback; nothing in the offer's state changes until then,
    // and the offer stays open.
    pack.Purchase().SendEvent(pack, PurchaseEvent::Callback::Bind<&SecondChance::OnBuyLifeSuccess>(this), {});
}

void SecondChance::OnBuyLifeSuccess()
{
    onLifeBought.Invoke();
}

void SecondChance::Reset()
{
    // Back to Await, with the timer at zero and the advertisement available again.
    data = SecondChanceData();
    onReseted.Invoke();
}

void SecondChance::PlayRandomLaugh()
{
    const auto& laughs = settings.ZombieLaughClips();
    if (laughs.empty()) return;
    const int pick = random.Range(0, static_cast<int>(laughs.size()));
    if (EventsBus* bus = EventsBus::Instance())
        bus->Notify(PlaySoundEvent(laughs[static_cast<std::size_t>(pick)]));
}

void SecondChance::Dispose()
{
    // The connections call Reset on this object, so they are cut when the service is disposed of.
    for (Platform::Connection& c : levelConnections)
        c.Disconnect();
}

} // namespace Veltmoor
