#pragma once
// The stored bonuses the player buys or wins between levels: a saved count per kind, and at the start of
// each level from minLevelForBoosters on one of each kind owned is spent by publishing the same event a
// bonus box would, so the bonus systems never know where a bonus came from. A second turret is spent more
// eagerly (at start-up, after a reset and as soon as one is added) whenever none is owned.
//
// A kind whose bonus cannot take effect (cannons at their cap, a companion already owned) is not spent.
// Counts are saved after every change and only then announced.
#include "game/economy/boosters/BoostersData.h"
#include "platform/core/Connection.h"
#include "platform/core/Event.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"

#include <tuple>

namespace Veltmoor
{

class BoostersSettings;
class ISecondTurretHolder;
class ISmallCannons;
class Level;

namespace Platform
{
class DataFolder;
}

class Boosters final : public Platform::IInitializable, public Platform::IDisposable
{
public:
    using Dependencies = std::tuple<const BoostersSettings&, Level&, ISmallCannons&, ISecondTurretHolder&,
                                    Platform::DataFolder&>;

    /// Loads the saved counts (nothing is written). Everything given must outlive the service.
    Boosters(const BoostersSettings& settings, Level& level, ISmallCannons& smallCannons,
             ISecondTurretHolder& secondTurretHolder, Platform::DataFolder& folder);
    Boosters(const Boosters&) = delete;
    Boosters& operator=(const Boosters&) = delete;

    /// The current level is at least minLevelForBoosters.
    bool IsBoostersAvailable() const;
    /// How many of `bonusType` are owned.
    int GetBooster(BonusType bonusType) const;
    /// Adds `count` (saturated into 0…2147483647); a second turret is spent at once if none is owned;
    /// then saves and raises OnBoostersUpdated.
    void AddBooster(BonusType bonusType, int count);
    Platform::Event<>& OnBoostersUpdated() { return onBoostersUpdated; }

    /// Follows the level's starts, resets and ends, and spends a second turret if none is owned.
    void Initialize() override;
    void Dispose() override;

private:
    void SendBoosters();
    void UseSmallCannon();
    void UseSecondTurret();
    void UseTripleShot();
    template <typename T> void UseBooster(BonusType boosterType);
    void UpdateBoostersInfo();
    void Reset();
    void ResetUsingBoostersOneShot() { isBoostersUsedOnLevel = false; }

    const BoostersSettings& settings;
    Level& level;
    ISmallCannons& smallCannons;
    ISecondTurretHolder& secondTurretHolder;
    Platform::DataFolder& folder;
    // A read appends a 0 entry for a kind never seen, as the record does; no count changes.
    mutable BoostersData data;
    bool isBoostersUsedOnLevel = false;
    Platform::Event<> onBoostersUpdated;
    Platform::Connection started, bossPreparing, reseted, ended;
};

} // namespace Veltmoor
