#pragma once
// The main screen's timed reward case: a countdown on the boot clock that survives restarts, and the
// weighted roll and grant of its prize. Once the countdown is out the case may be opened; the prize's
// kind may be granted once more for an advertisement; either grant starts the countdown again.
//
// The case is offered once the next level exceeds the settings' minLevelForCase, rechecked whenever a
// level enters rewarding. The countdown runs on real time, so a pause does not stop it; it is saved every
// minSaveDelay seconds while it runs, at every restart of it, and when the app is paused or quits.
#include "game/foundation/EncodedSaveFile.h"
#include "game/services/IRewardCaseTimer.h"
#include "game/store/RewardCaseData.h"
#include "game/store/RewardTimerData.h"
#include "platform/core/Connection.h"
#include "platform/core/Event.h"
#include "platform/di/IDisposable.h"
#include "platform/di/ITickable.h"

#include <optional>
#include <tuple>
#include <vector>

namespace Veltmoor
{

class Boosters;
class CurrenciesVault;
class Level;
class LevelProvider;
class DropChanceProvider;
class OfflineRevenue;
class ProviderController;
class RandomSource;
class RewardCaseSettings;

namespace Platform
{
class BootClock;
class DataFolder;
class Scene;
} // namespace Platform

class RewardCaseHolder final : public Platform::ITickable,
                               public Platform::IDisposable,
                               public IRewardCaseTimer
{
public:
    using Dependencies = std::tuple<const RewardCaseSettings&, Level&, CurrenciesVault&, Boosters&,
                                    OfflineRevenue&, const ProviderController&, Platform::DataFolder&,
                                    const Platform::BootClock&, RandomSource&, Platform::Scene&>;

    /// Loads the saved countdown and reads the prize weights. Everything given must outlive the holder.
    RewardCaseHolder(const RewardCaseSettings& settings, Level& level, CurrenciesVault& vault,
                     Boosters& boosters, OfflineRevenue& offlineRevenue, const ProviderController& providers,
                     Platform::DataFolder& folder, const Platform::BootClock& clock, RandomSource& random,
                     Platform::Scene& scene);
    /// The same with the rows given directly.
    RewardCaseHolder(const RewardCaseSettings& settings, Level& level, CurrenciesVault& vault,
                     Boosters& boosters, OfflineRevenue& offlineRevenue, const LevelProvider& levelRows,
                     const DropChanceProvider& chanceRows, Platform::DataFolder& folder,
                     const Platform::BootClock& clock, RandomSource& random, Platform::Scene& scene);

    const RewardCaseSettings& Settings() const { return settings; }
    /// Seconds until the case opens; 0 or less is ready.
    float ChestTimer() const override { return chestTimer; }
    bool IsCaseAvailable() const override { return isCaseAvailable; }
    /// Whether the countdown is out (set by the ticks).
    bool IsOpened() const override { return isOpened; }
    RewardCaseType LastRewardType() const { return lastRewardType; }

    /// Rolls a prize from the weights and grants it; nothing (and a configuration error in the log) when
    /// no weight is positive or the chosen row names no prize.
    std::optional<RewardCaseData> AddReward();
    /// Grants a prize of `kind`, raises OnRewardAdded and restarts the countdown (saved).
    RewardCaseData AddReward(RewardCaseType kind);
    /// The kind of the last prize again, its amount computed anew.
    RewardCaseData RepeatReward() { return AddReward(lastRewardType); }
    /// The full countdown again, saved.
    void Reset();
    /// Writes the boot clock's reading and the seconds left, at once. In play the countdown is saved by
    /// a writer thread instead (the frame does not wait for the storage).
    void Save();
    /// Waits until a save handed to the writer thread is written.
    void WaitForWrites();

    void Tick() override;
    void Dispose() override { rewarding.Disconnect(); }

    Platform::Event<const RewardCaseData&>& OnRewardAdded() { return onRewardAdded; }
    Platform::Event<float>& OnTimerUpdated() { return onTimerUpdated; }

private:
    void Write(EncodedSaveFile::When when);
    void Load();
    void CheckCaseAvailable();
    int Amount(RewardCaseType kind);

    const RewardCaseSettings& settings;
    Level& level;
    CurrenciesVault& vault;
    Boosters& boosters;
    OfflineRevenue& offlineRevenue;
    const LevelProvider& levelRows;
    const DropChanceProvider& chanceRows;
    Platform::DataFolder& folder;
    const Platform::BootClock& clock;
    RandomSource& random;
    Platform::Scene& scene;
    RewardTimerData data;
    EncodedSaveFile file;
    std::vector<int> chances;
    RewardCaseType lastRewardType = RewardCaseType::Gold;
    float saveTimer = 0;
    float chestTimer = 0;
    bool isOpened = false;
    bool isCaseAvailable = false;
    Platform::Connection rewarding;
    Platform::Event<const RewardCaseData&> onRewardAdded;
    Platform::Event<float> onTimerUpdated;
};

} // namespace Veltmoor
