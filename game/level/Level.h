#pragma once
// The level being played: its number, state and balance row, and the moments at which it starts, is
// won, lost and reset. Other services follow it through its callbacks; it knows nothing of waves, bosses
// or screens. Every fifth level is a boss level: starting it announces the boss (OnBossPreparing) and
// play begins when the boss controller calls InvokeLevelStartedEvent.
//
// Each operation sets the state before it raises its callbacks, so subscribers read the new state. A
// subscriber that calls back into Level runs inside the raising operation. A save that fails is logged and
// play goes on; the next save writes the whole progress again.
#include "game/balance/RemoteLevelSettings.h"
#include "game/level/LevelData.h"
#include "game/level/LevelSettings.h"
#include "game/level/LevelState.h"
#include "platform/core/Event.h"

#include <tuple>

namespace Veltmoor
{

class LevelProvider;
class ProviderController;

namespace Platform
{
class Analytics;
class DataFolder;
class Scene;
} // namespace Platform

class Level
{
public:
    static constexpr int BossEvery = 5;

    using Dependencies = std::tuple<const LevelSettings&, const ProviderController&, Platform::DataFolder&,
                                    Platform::Analytics&, Platform::Scene&>;

    /// Loads the saved progress; the level rows come from the injected providers. Nothing is saved here.
    /// All references must outlive this service.
    Level(const LevelSettings& settings, const ProviderController& providers, Platform::DataFolder& folder,
          Platform::Analytics& analytics, Platform::Scene& scene);
    /// The same with the level rows given directly.
    Level(const LevelSettings& settings, const LevelProvider& levelProvider, Platform::DataFolder& folder,
          Platform::Analytics& analytics, Platform::Scene& scene);
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    /// The balance row of the level being played; nullptr before the first start or without a row.
    const ::Veltmoor::RemoteLevelSettings* RemoteLevelSettings() const { return remoteLevelSettings; }
    ::Veltmoor::LevelState LevelState() const { return levelState; }
    /// The level of the last StartLevel (still the won one until the next start), else the saved level.
    int CurrentLevel() const { return cachedLevel > 0 ? cachedLevel : data.Level(); }
    int NextLevel() const { return data.NextLevel(); }
    const LevelData& Data() const { return data; }

    /// Fetches the row of the saved level; enters Game and raises OnLevelStarted, or on a boss level
    /// keeps the state and raises OnBossPreparing; then counts the start achievement.
    void StartLevel();
    /// Play of a boss level begins: Game, then OnLevelStarted.
    void InvokeLevelStartedEvent();
    /// Won: Win, the completion event, the next level saved with no attempts, the completion achievement,
    /// then OnLevelEnded and OnRewarding. Ignored unless the state is Game, so a win and a loss in the
    /// same step count once.
    void CompleteLevel();
    /// The reward screens are over: Win, then OnLevelWin.
    void SetWinStateLevel();
    /// Lost: Lose, one more attempt saved, the attempt event, then OnLevelEnded and OnLevelLose. Ignored
    /// unless the state is Game.
    void LoseLevel();
    /// Back to the start area: Prepare, then OnLevelReseted.
    void ResetToDefault();
    /// Raises OnRestartPreparing and nothing else.
    void PrepareToRestart();
    /// Reloads the scene at the end of the frame; everything but the scene-level singletons is rebuilt
    /// from the save files.
    void Restart();
    /// Whether CurrentLevel is a multiple of 5 (before the first start: the saved level).
    bool IsBossLevel() const { return CurrentLevel() % BossEvery == 0; }

    /// Callbacks, in the order they are declared by the level flow. Subscribers Connect and keep the
    /// connection, so a subscriber that goes is never called.
    Platform::Event<>& OnLevelStarted() { return onLevelStarted; }
    Platform::Event<>& OnLevelEnded() { return onLevelEnded; }
    Platform::Event<>& OnLevelLose() { return onLevelLose; }
    Platform::Event<>& OnLevelWin() { return onLevelWin; }
    Platform::Event<>& OnRewarding() { return onRewarding; }
    Platform::Event<>& OnRestartPreparing() { return onRestartPreparing; }
    Platform::Event<>& OnBossPreparing() { return onBossPreparing; }
    Platform::Event<>& OnLevelReseted() { return onLevelReseted; }

private:
    void Save();
    void PublishAchievement(const Achievements::Achievement* achievement);

    const LevelSettings& settings;
    const LevelProvider& levelProvider;
    Platform::DataFolder& folder;
    Platform::Analytics& analytics;
    Platform::Scene& scene;
    LevelData data;
    const ::Veltmoor::RemoteLevelSettings* remoteLevelSettings = nullptr;
    ::Veltmoor::LevelState levelState = ::Veltmoor::LevelState::Prepare;
    int cachedLevel = 0;
    Platform::Event<> onLevelStarted, onLevelEnded, onLevelLose, onLevelWin, onRewarding, onRestartPreparing,
        onBossPreparing, onLevelReseted;
};

} // namespace Veltmoor
