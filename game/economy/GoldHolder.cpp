/*
 * Moves gold from dead zombies to the purse. A kill on the bus spawns coins, each watched until
 * its pickup event brings it to PickUpGold, which books its worth in GoldHolderData. During play
 * the purse is not touched by coins or bonuses; the level's loss or rewarding event pays the sum.
 * Reset opens the account for a new level, and the view returns coins that have landed through
 * DeletePickedGold and DeleteFakeGold.
 */
#include "game/economy/GoldHolder.h"

#include "game/balance/RemoteGoldSettings.h"
#include "game/economy/CurrenciesVault.h"
#include "game/economy/GoldDrop.h"
#include "game/economy/GoldHolderSettings.h"
#include "game/economy/GoldSpawner.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/events/GoldBonusEvent.h"
#include "game/foundation/events/PlaySoundEvent.h"
#include "game/foundation/events/SmallZombieKilledEvent.h"
#include "game/foundation/events/SpawnDenominationEvent.h"
#include "game/level/Level.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <algorithm>

namespace Veltmoor
{

namespace
{
// A good wave leaves a few dozen coins on the field and in flight at once.
constexpr std::size_t ReservedCoins = 96;

void PlaySound(const Platform::AudioClip* clip)
{
    if (EventsBus* bus = EventsBus::Instance()) bus->Notify(PlaySoundEvent(clip));
}
} // namespace

GoldHolder::GoldHolder(const GoldHolderSettings& settings, ::Veltmoor::Level& level, GoldDrop& goldDrop,
                       CurrenciesVault& vault, GoldSpawner& spawner, Platform::Scene& scene)
    : settings(settings), level(level), goldDrop(goldDrop), vault(vault), spawner(spawner), scene(scene)
{
    watched.reserve(ReservedCoins);
    if (EventsBus* bus = EventsBus::Instance())
    {
        killed = bus->Subscribe<&GoldHolder::SpawnGolds>(this);
        bonus = bus->Subscribe<&GoldHolder::AddBonusGold>(this);
    }
}

void GoldHolder::Initialize()
{
    // The row may be null when the table has none for this level; kills then drop nothing and
    // bonuses add nothing.
    row = goldDrop.CurrentRow();
    data = GoldHolderData{};
    data.Reserve(
        std::max<std::size_t>(ReservedCoins, static_cast<std::size_t>(std::max(settings.fakeGoldCount, 0))));
    lose = level.OnLevelLose().Connect<&GoldHolder::SaveGoldOnLevel>(this);
    rewarding = level.OnRewarding().Connect<&GoldHolder::PickUnpickedGold>(this);
    started = level.OnLevelStarted().Connect<&GoldHolder::Reset>(this);
    reseted = level.OnLevelReseted().Connect<&GoldHolder::Clear>(this);
}

void GoldHolder::Reset()
{
    // Coins a won level left on the field were paid at its rewarding; collected now they would count
    // toward this level and be paid again.
    Clear();
    lostLevelOpen = false;
    goldAtLoss = 0;
    data.Reset(vault.GetCurrency(CurrencyType::Gold));
    // Fetched again at each start, so a changed gold drop level takes effect here and the amounts
    // stay fixed while the level is played.
    row = goldDrop.CurrentRow();
}

void GoldHolder::SpawnGolds(const SmallZombieKilledEvent& event)
{
    if (!row || !spawner.TryGetGold()) return;
    const Platform::Vector2 at = event.Position();
    // These coins are made collectable (true) and go into both lists: watched to hear the pickup,
    // unpickedGold so that a win can still pay for them.
    for (Gold* coin : spawner.SpawnGolds({at.x, at.y, 0.0f}, row->GoldCountPerZombie(), true))
    {
        Watch(*coin);
        data.unpickedGold.push_back(coin);
    }
}

void GoldHolder::PickUpGold(Gold& coin)
{
    PlaySound(settings.pickUpGoldClip);
    // The watch ends with the pickup because Initialize raises the same event; a coin reused while
    // still watched would be booked as collected again.
    Unwatch(coin);
    data.PickUpGold(coin);
    if (EventsBus* bus = EventsBus::Instance())
        bus->Notify(SpawnDenominationEvent(coin.Data(), coin.GetTransform().Position()));
}

void GoldHolder::SaveGoldOnLevel()
{
    lostLevelOpen = true;
    // The sum is frozen for the offer. A coin caught later still raises GoldOnLevel, but neither
    // this payment nor BonusAmount.
    goldAtLoss = data.GoldOnLevel();
    vault.AddCurrency(CurrencyType::Gold, goldAtLoss);
}

void GoldHolder::PickUnpickedGold()
{
    // Paid before the coins are pulled in. Their later pickups go through PickUpGold, which moves
    // the counter and the level's gold but not the purse, so they are not paid twice.
    vault.AddSecretCurrency(CurrencyType::Gold, data.GetAllGold());
    onUnpickedPicking.Invoke();
}

void GoldHolder::AddBonusGold(const GoldBonusEvent&)
{
    if (!row) return;
    data.AddBonusGold(row->BonusGold());
    onBonusGot.Invoke(data.CachedMainGold());
}

void GoldHolder::SpawnFakeGold(Platform::Vector3 position)
{
    for (int i = 0; i < settings.fakeGoldCount; ++i)
        if (Gold* coin = spawner.SpawnGold(position, false)) data.fakeGold.push_back(coin);
}

void GoldHolder::DeletePickedGold(Gold& coin)
{
    data.DeletePickedGold(coin);
    spawner.AddGoldToPool(coin);
}

void GoldHolder::DeleteFakeGold(Gold& coin)
{
    const auto it = std::find(data.fakeGold.begin(), data.fakeGold.end(), &coin);
    // A coin no longer in the list stops here, so a repeated call can neither pool it twice nor
    // reach the payout below.
    if (it == data.fakeGold.end()) return;
    data.fakeGold.erase(it);
    spawner.AddGoldToPool(coin);
    // The payout waits for the last coin of the shower: with BonusGold 50 and 12 coins, the first
    // 11 pay nothing and the twelfth pays 100.
    if (data.fakeGold.empty() && row)
        vault.AddCurrency(CurrencyType::Gold, 2 * static_cast<std::int64_t>(row->BonusGold()));
}

std::int64_t GoldHolder::BonusAmount() const
{
    // With 120 gold at the loss and a multiplier of 3 the offer pays 360, on top of the 120
    // already paid by SaveGoldOnLevel.
    return GoldHolderData::Saturated(goldAtLoss * settings.bonusGoldMultiplier);
}

bool GoldHolder::GetBonus()
{
    if (!lostLevelOpen) return false;
    // Closed before the payment and the event, so a listener that calls GetBonus again is refused.
    lostLevelOpen = false;
    PlaySound(settings.demandedGoldClip);
    vault.AddCurrency(CurrencyType::Gold, BonusAmount());
    onGoldDemand.Invoke();
    return true;
}

void GoldHolder::Clear()
{
    // Covers the coins on the field; those in pickedGold are left to finish their flight to the
    // counter.
    for (std::size_t i = data.unpickedGold.size(); i-- > 0;)
    {
        Gold* coin = data.unpickedGold[i];
        Unwatch(*coin);
        scene.Destroy(coin->GetGameObject());
    }
    data.unpickedGold.clear();
}

void GoldHolder::Dispose()
{
    killed.Disconnect();
    bonus.Disconnect();
    lose.Disconnect();
    rewarding.Disconnect();
    started.Disconnect();
    reseted.Disconnect();
    watched.clear();
}

void GoldHolder::Watch(Gold& coin)
{
    watched.push_back({&coin, coin.OnPicked().Connect<&GoldHolder::PickUpGold>(this)});
}

void GoldHolder::Unwatch(const Gold& coin)
{
    const auto it =
        std::find_if(watched.begin(), watched.end(), [&coin](const Watched& w) { return w.coin == &coin; });
    if (it != watched.end()) watched.erase(it);
}

} // namespace Veltmoor
