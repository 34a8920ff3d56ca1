#pragma once
// One launch of the game, headless, over a data folder that outlives it: the engine, the game scene and
// its services, loaded and one frame run, as the app starts them.
#include "content/GameScene.h"
#include "game/level/Level.h"
#include "platform/device/DataFolder.h"
#include "platform/device/FakeBootClock.h"
#include "platform/device/PreferenceStore.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/DesktopRewardedAds.h"
#include "platform/sdk/RecordingAnalytics.h"
#include "platform/ui/RectTransform.h"

#include <filesystem>
#include <stdexcept>

namespace Veltmoor::Testing
{

/// Marks the tutorial as done in the data folder at `saves` (created if need be), as a player past it has:
/// for runs that need what the tutorial holds back, such as the second chance in level 1.
inline void SkipTutorial(const std::filesystem::path& saves)
{
    std::filesystem::create_directories(saves);
    const Platform::DataFolder folder = *Platform::DataFolder::Open(saves);
    Platform::PreferenceStore preferences(folder);
    preferences.SetString("TutorialStage", "Complete");
    if (!preferences.Save()) throw std::runtime_error("cannot write the preferences in " + saves.string());
}

class Launch
{
public:
    /// `clock`, when given, is the boot clock of this launch (shared by launches that a test moves it
    /// between); it must outlive the launch.
    explicit Launch(const std::filesystem::path& saves, Platform::DesktopRewardedAds* ads = nullptr,
                    Platform::FakeBootClock* clock = nullptr)
        : folder(*Platform::DataFolder::Open(saves)), preferences(folder), engine(Def()),
          game(engine, PlatformServices{folder, preferences, analytics, clock ? *clock : bootClock},
               std::filesystem::path(VELTMOOR_SOURCE_DIR) / "data", ads)
    {
        game.Load();
        engine.RunFrame();
    }

    Platform::Engine& Engine() { return engine; }
    GameScene& Game() { return game; }
    Platform::Scene& Scene() { return engine.GetScene(); }
    Level& CurrentLevel() { return game.Context().Container()->Resolve<Level>(); }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            engine.RunFrame();
    }
    /// A tap at the centre of the active UI element at `path`, then one frame; false when there is none.
    bool Press(std::string_view path)
    {
        Platform::GameObject* object = Scene().FindByPath(path);
        Platform::RectTransform* rect = object ? object->GetComponent<Platform::RectTransform>() : nullptr;
        if (!rect || !object->ActiveInHierarchy()) return false;
        const auto corners = rect->ScreenCorners();
        const Platform::Vector2 centre = (corners[0] + corners[2]) * 0.5f;
        engine.GetInput().PointerDown(0, centre);
        engine.GetInput().PointerUp(0, centre);
        engine.RunFrame();
        return true;
    }

    Platform::RecordingAnalytics analytics;

private:
    static Platform::EngineDef Def()
    {
        Platform::EngineDef def;
        def.headless = true;
        return def;
    }

    Platform::DataFolder folder;
    Platform::PreferenceStore preferences;
    Platform::FakeBootClock bootClock;
    Platform::Engine engine;
    GameScene game;
};

} // namespace Veltmoor::Testing
