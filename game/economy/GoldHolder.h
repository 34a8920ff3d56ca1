#pragma once
// The level's gold account: drops coins for small zombies' deaths, counts collected coins and bonus gold
// into the level's gold, and pays it into the purse when the level ends (what was collected on a loss;
// that plus the coins still lying on the field on a win). It also pays the boss coin shower and the
// lost-level offer. Coins on the field at a level reset are destroyed, not pooled.
//
// Each payout happens once: the offer pays at most once per lost level, and coins left over from a won
// level are destroyed at the next start, so the win that already paid for them is the only one that does.
#include "game/economy/GoldHolderData.h"
#include "platform/core/Connection.h"
#include "platform/core/Event.h"
#include "platform/core/Vector3.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"

#include <cstdint>
#include <tuple>
#include <vector>

namespace Veltmoor
{

class CurrenciesVault;
class GoldBonusEvent;
class GoldDrop;
class GoldHolderSettings;
class GoldSpawner;
class Level;
class RemoteGoldSettings;
class SmallZombieKilledEvent;

namespace Platform
{
class Scene;
}

class GoldHolder final : public Platform::IInitializable, public Platform::IDisposable
{
public:
    using Dependencies = std::tuple<const GoldHolderSettings&, ::Veltmoor::Level&, GoldDrop&,
                                    CurrenciesVault&, GoldSpawner&, Platform::Scene&>;

    /// Listens for small zombies' deaths and gold bonuses on the bus. All must outlive the holder.
    GoldHolder(const GoldHolderSettings& settings, ::Veltmoor::Level& level, GoldDrop& goldDrop,
               CurrenciesVault& vault, GoldSpawner& spawner, Platform::Scene& scene);
    GoldHolder(const GoldHolder&) = delete;
    GoldHolder& operator=(const GoldHolder&) = delete;

    /// Fetches the gold row and follows the level: start, loss, rewarding, reset.
    void Initialize() override;
    /// A level starts: leftover coins of the last level go, no gold earned, the counter at the purse.
    void Reset();
    void SpawnGolds(const SmallZombieKilledEvent& killed);
    void PickUpGold(Gold& coin);
    /// A lost level: the collected gold into the purse (coins never collected are worth nothing).
    void SaveGoldOnLevel();
    /// A won level: the collected gold and the coins still on the field into the purse, silently (the
    /// counter runs up as the coins land); then the field's coins are pulled to the turret.
    void PickUnpickedGold();
    void AddBonusGold(const GoldBonusEvent& bonus);
    /// The boss coin shower at `position`: coins nobody can collect, paying twice the bonus gold once the
    /// last of them reaches the turret.
    void SpawnFakeGold(Platform::Vector3 position);
    void DeletePickedGold(Gold& coin);
    void DeleteFakeGold(Gold& coin);
    std::int64_t GetGoldDenomination(const Gold& coin) { return data.GetGoldDenomination(coin); }
    /// What the lost-level offer pays: the level's gold as it stood at the loss times the multiplier,
    /// within the purse's range. Coins the dead turret still catches after the loss are worth nothing.
    std::int64_t BonusAmount() const;
    /// The lost-level offer pays: sound, BonusAmount into the purse, OnGoldDemand. Refused (false) a
    /// second time for the same lost level, and when no level has been lost since the last start.
    bool GetBonus();
    /// Destroys the coins still on the field (they are not pooled).
    void Clear();
    void Dispose() override;

    const GoldHolderSettings& Settings() const { return settings; }
    const std::vector<Gold*>& UnpickedGold() const { return data.unpickedGold; }
    const std::vector<Gold*>& PickedGold() const { return data.pickedGold; }
    const std::vector<Gold*>& FakeGold() const { return data.fakeGold; }
    std::int64_t GoldOnLevel() const { return data.GoldOnLevel(); }
    std::int64_t CachedMainGold() const { return data.CachedMainGold(); }
    const GoldHolderData& Data() const { return data; }
    ::Veltmoor::Level& Level() const { return level; }

    Platform::Event<>& OnUnpickedPicking() { return onUnpickedPicking; }
    Platform::Event<>& OnGoldDemand() { return onGoldDemand; }
    /// The counter's new value after a bonus.
    Platform::Event<std::int64_t>& OnBonusGot() { return onBonusGot; }

private:
    struct Watched
    {
        Gold* coin;
        Platform::Connection picked;
    };

    void Watch(Gold& coin);
    void Unwatch(const Gold& coin);

    const GoldHolderSettings& settings;
    ::Veltmoor::Level& level;
    GoldDrop& goldDrop;
    CurrenciesVault& vault;
    GoldSpawner& spawner;
    Platform::Scene& scene;
    const RemoteGoldSettings* row = nullptr;
    GoldHolderData data;
    std::vector<Watched> watched;
    bool lostLevelOpen = false; // a lost level whose offer has not paid yet
    std::int64_t goldAtLoss = 0;
    Platform::Connection killed, bonus, lose, rewarding, started, reseted;
    Platform::Event<> onUnpickedPicking, onGoldDemand;
    Platform::Event<std::int64_t> onBonusGot;
};

} // namespace Veltmoor
