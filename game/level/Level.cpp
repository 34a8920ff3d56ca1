/*
 * Moves a level through its states and announces each step through events. StartLevel opens a
 * normal level at once, while a boss level waits for InvokeLevelStartedEvent; CompleteLevel or
 * LoseLevel then ends it, saving progress before listeners are told. Restarting reloads the whole
 * scene.
 */
#include "game/level/Level.h"

#include "game/balance/LevelProvider.h"
#include "game/balance/ProviderController.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/Loader.h"
#include "game/foundation/SaveWriteError.h"
#include "game/foundation/Saver.h"
#include "game/foundation/events/AchievementEvent.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/sdk/Analytics.h"

#include <string>

namespace Veltmoor
{

Level::Level(const LevelSettings& settings, const ProviderController& providers, Platform::DataFolder& folder,
             Platform::Analytics& analytics, Platform::Scene& scene)
    : Level(settings, providers.LevelProvider(), folder, analytics, scene)
{
}

Level::Level(const LevelSettings& settings, const LevelProvider& levelProvider, Platform::DataFolder& folder,
             Platform::Analytics& analytics, Platform::Scene& scene)
    : settings(settings), levelProvider(levelProvider), folder(folder), analytics(analytics), scene(scene),
      data(Loader::LoadWithCrypto<LevelData>(folder, settings.SaveLoadSettings()))
{
    // The level count comes from the balance data, so it is set again after each load.
    data.SetMaxLevel(levelProvider.DataCount());
}

void Level::StartLevel()
{
    remoteLevelSettings = levelProvider.GetRemoteSettings(std::to_string(data.Level()));
    // Analytics events name the level by this number, taken at the start.
    cachedLevel = data.Level();
    // On multiples of BossEvery the state is left as it was; Game is set only when
    // InvokeLevelStartedEvent is called.
    if (data.Level() % BossEvery != 0)
    {
        levelState = ::Veltmoor::LevelState::Game;
        onLevelStarted.Invoke();
    }
    else
    {
        onBossPreparing.Invoke();
    }
    PublishAchievement(settings.StartLevelAchievement());
}

void Level::InvokeLevelStartedEvent()
{
    levelState = ::Veltmoor::LevelState::Game;
    onLevelStarted.Invoke();
}

void Level::CompleteLevel()
{
    // Only a running level can end. The state changes before any event is raised, so a repeated
    // call, even from a handler, cannot advance or reward the level twice.
    if (levelState != ::Veltmoor::LevelState::Game) return;
    levelState = ::Veltmoor::LevelState::Win;
    analytics.DesignEvent("level:" + std::to_string(cachedLevel) + ":complete");
    data.IncreaseLevel();
    data.ClearAttempts();
    Save();
    PublishAchievement(settings.CompleteLevelAchievement());
    onLevelEnded.Invoke();
    onRewarding.Invoke();
}

void Level::SetWinStateLevel()
{
    // Only sets the state and raises onLevelWin; the level number, attempts and save are left to
    // CompleteLevel.
    levelState = ::Veltmoor::LevelState::Win;
    onLevelWin.Invoke();
}

void Level::LoseLevel()
{
    if (levelState != ::Veltmoor::LevelState::Game) return;
    levelState = ::Veltmoor::LevelState::Lose;
    // Counted before the analytics event, so the attempt number sent includes this loss.
    data.IncreaseAttempts();
    Save();
    analytics.DesignEvent("level:" + std::to_string(cachedLevel) +
                          ":attempt:" + std::to_string(data.AttemptsOnLevel()));
    onLevelEnded.Invoke();
    onLevelLose.Invoke();
}

void Level::ResetToDefault()
{
    // Saved progress is untouched; until Game is set again, CompleteLevel and LoseLevel do
    // nothing.
    levelState = ::Veltmoor::LevelState::Prepare;
    onLevelReseted.Invoke();
}

void Level::PrepareToRestart()
{
    onRestartPreparing.Invoke();
}

void Level::Restart()
{
    scene.ReloadScene();
}

void Level::Save()
{
    // A save that cannot be written (full storage, a directory in the way) must not end the game: the
    // progress stays in memory and the next save writes all of it again.
    try
    {
        Saver::SaveWithCrypto(folder, data, settings.SaveLoadSettings());
    }
    catch (const SaveWriteError& e)
    {
        Platform::Log::Error("the level progress was not saved, trying again at the next save: ", e.what());
    }
}

void Level::PublishAchievement(const Achievements::Achievement* achievement)
{
    // Without a bus the achievement step is dropped and the level flow carries on.
    if (EventsBus* bus = EventsBus::Instance()) bus->Notify(AchievementEvent(achievement, 1));
}

} // namespace Veltmoor
