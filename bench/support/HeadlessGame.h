#pragma once
// The real game scene, headless, over a fresh data folder that is removed afterwards: what the benchmarks
// that play whole frames of the game start from.
#include "content/GameScene.h"
#include "platform/device/DataFolder.h"
#include "platform/device/FakeBootClock.h"
#include "platform/device/PreferenceStore.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/RecordingAnalytics.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

namespace Veltmoor::Bench
{

struct HeadlessGame
{
    /// `saved` writes what the player would already have saved (a later level) before the game loads.
    explicit HeadlessGame(const std::string& name,
                          const std::function<void(Platform::DataFolder&)>& saved = {})
        : saves(std::filesystem::temp_directory_path() /
                ("veltmoor-bench-" + name + "-" + std::to_string(::getpid()))),
          folder(*Platform::DataFolder::Open(saves)), preferences(folder)
    {
        if (saved) saved(folder);
        Platform::EngineDef def;
        def.headless = true;
        engine = std::make_unique<Platform::Engine>(def);
        game =
            std::make_unique<GameScene>(*engine, PlatformServices{folder, preferences, analytics, bootClock},
                                        std::filesystem::path(VELTMOOR_SOURCE_DIR) / "data");
        game->Load();
        engine->RunFrame();
    }
    ~HeadlessGame()
    {
        game.reset();
        engine.reset();
        std::filesystem::remove_all(saves);
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    /// The current load's services (a restart reloads the scene, and with it the container).
    Platform::Container& Services() { return *game->Context().Container(); }

    std::filesystem::path saves;
    Platform::DataFolder folder;
    Platform::PreferenceStore preferences;
    Platform::RecordingAnalytics analytics;
    Platform::FakeBootClock bootClock;
    std::unique_ptr<Platform::Engine> engine;
    std::unique_ptr<GameScene> game;
};

} // namespace Veltmoor::Bench
