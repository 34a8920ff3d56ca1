// The game scene's composition root: installers, start order, ticks, disposal and rebuilding on reload.
#include "game/balance/BalanceFolder.h"
#include "game/balance/ProviderController.h"
#include "game/balance/ProviderManager.h"
#include "game/balance/ProvidersInstaller.h"
#include "game/foundation/ConfigurationError.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/GameCameraData.h"
#include "game/foundation/GameInstaller.h"
#include "game/foundation/PlatformServicesInstaller.h"
#include "game/foundation/SceneContext.h"
#include "game/foundation/SceneInstaller.h"
#include "game/foundation/SingletonHome.h"
#include "game/level/Level.h"
#include "game/level/LevelInstaller.h"
#include "game/level/LevelSOInstaller.h"
#include "platform/device/FakeBootClock.h"
#include "platform/device/PreferenceStore.h"
#include "platform/di/Container.h"
#include "platform/render/Camera.h"
#include "platform/sdk/RecordingAnalytics.h"
#include "platform/time/Time.h"
#include "tests/game/foundation/TempDataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Veltmoor
{
namespace
{

// A service that records its container callbacks.
struct Journal
{
    // Kept in the order of the calls, so comparing the whole list checks the sequence as well as
    // the count.
    std::vector<std::string> entries;
};

class ProbeService final : public Platform::IInitializable,
                           public Platform::ITickable,
                           public Platform::IDisposable
{
public:
    using Dependencies = std::tuple<Journal&, Level&>;
    // The parameters follow the types in Dependencies, in the same order, since the container
    // builds the service from that list.
    ProbeService(Journal& journal, Level& level) : journal(journal)
    {
        // Reading the level this early shows which saved level a rebuilt container started from.
        journal.entries.push_back("constructed at level " + std::to_string(level.CurrentLevel()));
    }
    void Initialize() override { journal.entries.push_back("initialized"); }
    void Tick() override { journal.entries.push_back("tick"); }
    void Dispose() override { journal.entries.push_back("disposed"); }

private:
    Journal& journal;
};

// A scene object that gets the level through its injection method, before its own Awake.
class LevelLabel : public Platform::Component
{
public:
    void Construct(Level& l) { level = &l; }
    // Hands Construct to the injector, which supplies the Level argument.
    void OnInject(Platform::Injector& injector) override { injector.Call(this, &LevelLabel::Construct); }
    // Stays false if Awake runs before the injection or does not run at all.
    void Awake() override { injectedBeforeAwake = level != nullptr; }

    Level* level = nullptr;
    bool injectedBeforeAwake = false;
};

class ProbeInstaller final : public Installer
{
public:
    explicit ProbeInstaller(Journal& journal) : journal(journal) {}
    void Install(Platform::Container& container) override
    {
        // The journal belongs to the fixture, so its entries outlast the container and can still
        // show the disposal.
        container.BindInstance(journal);
        container.Bind<ProbeService>();
    }

private:
    Journal& journal;
};

// Holds what outlives a single context: scene, singletons, save folder and journal. The members
// stand in order of need, as the preferences open on the temporary folder and the home on the
// scene, and they are destroyed in reverse.
class CompositionTest : public ::testing::Test
{
protected:
    CompositionTest()
    {
        // The game's content registers this template; the composition is tested here without the content
        // layer.
        scene.RegisterTemplate(ProviderManager::TemplateName,
                               [folder = BalanceFolder(std::filesystem::path(VELTMOOR_SOURCE_DIR) / "data" /
                                                       "balance")](Platform::GameObject& root)
                               { root.AddComponent<ProviderController>().Load(folder); });
        // Differs on purpose from the 60 that start-up sets, so the check in the first test can't
        // pass by itself.
        time.SetTargetFrameRate(30);
    }

    // Gives the context two callbacks, one that fills the scene and one that lists the installers.
    // Both run again on a reload, so they must build everything anew and keep nothing from the
    // previous run.
    SceneContext MakeContext(std::filesystem::path settingsFolder)
    {
        return SceneContext(
            scene,
            [this](Platform::Scene& s)
            {
                Platform::GameObject& cameraObject = s.CreateObject("Game Camera");
                // Overwritten on each build, so camera and label point at the objects of the
                // latest scene.
                camera = &cameraObject.AddComponent<Platform::Camera>();
                label = &s.CreateObject("Level Label").AddComponent<LevelLabel>();
            },
            [this, settingsFolder](Platform::Scene& s)
            {
                SceneContext::InstallerSet set;
                set.push_back(std::make_unique<GameInstaller>(s.GetTime(), SettingsFolder(settingsFolder)));
                set.push_back(std::make_unique<PlatformServicesInstaller>(
                    s, PlatformServices{temp.Folder(), preferences, analytics, bootClock}));
                // Dereferences the pointer set by the scene callback, so that callback has to run
                // before the installers are listed.
                set.push_back(std::make_unique<SceneInstaller>(*camera));
                set.push_back(std::make_unique<LevelSOInstaller>(SettingsFolder(settingsFolder)));
                set.push_back(std::make_unique<ProvidersInstaller>());
                set.push_back(std::make_unique<LevelInstaller>());
                set.push_back(std::make_unique<ProbeInstaller>(journal));
                return set;
            });
    }
    // Resolves on each call instead of keeping a reference, so that a call after a restart gets
    // the rebuilt level and not the disposed one.
    Level& CurrentLevelService(SceneContext& context) { return context.Container()->Resolve<Level>(); }

    Platform::Time time;
    Platform::Scene scene{time};
    SingletonHome home{scene};
    Testing::TempDataFolder temp;
    Platform::PreferenceStore preferences{temp.Folder()};
    Platform::RecordingAnalytics analytics;
    Platform::FakeBootClock bootClock;
    Journal journal;
    Platform::Camera* camera = nullptr;
    LevelLabel* label = nullptr;
    const std::filesystem::path shippedSettings =
        std::filesystem::path(VELTMOOR_SOURCE_DIR) / "data" / "settings";
};

TEST_F(CompositionTest, StartBuildsServicesInjectsSceneObjectsAndInitializesOnce)
{
    SceneContext context = MakeContext(shippedSettings);
    context.Load();
    EXPECT_EQ(time.TargetFrameRate(), 60);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"constructed at level 1", "initialized"}));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->injectedBeforeAwake);
    // The label must hold the very instance that the container hands out, not a second Level.
    EXPECT_EQ(label->level, &CurrentLevelService(context));
    const GameCameraData& screen = context.Container()->Resolve<GameCameraData>();
    EXPECT_FLOAT_EQ(screen.HalfScreenHeight(), camera->orthographicSize);
    // The orthographic size is half the visible height, so a size of 4.8 at an aspect of 0.5625
    // gives a half width of 2.7.
    EXPECT_FLOAT_EQ(screen.HalfScreenWidth(), camera->orthographicSize * camera->Aspect());
    context.Tick();
    context.Tick();
    // Two entries from the start plus one for each of the two ticks; a second initialization would
    // make it five.
    EXPECT_EQ(journal.entries.size(), 4u);
}

TEST_F(CompositionTest, ARestartDisposesRebuildsFromTheSavesAndKeepsTheSingletons)
{
    SceneContext context = MakeContext(shippedSettings);
    context.Load();
    EventsBus* bus = EventsBus::Instance();
    // The first call creates the manager from the template registered in the fixture's
    // constructor. Both singletons are fetched before the restart so that their addresses can be
    // compared after it.
    ProviderManager* providers = ProviderManager::Instance();
    Level& first = CurrentLevelService(context);
    first.StartLevel();
    // Moves the progress from level 1 to level 2, which the rebuilt services must then read back
    // from the save.
    first.CompleteLevel();
    journal.entries.clear();

    first.Restart();
    // The restart is carried out at the end of the frame. After this, the reference first belongs
    // to the disposed set of services and must not be used.
    scene.FlushEndOfFrame();
    // Disposal has to come before construction, so that the old services are finished before the
    // new ones read the saves.
    EXPECT_EQ(journal.entries,
              (std::vector<std::string>{"disposed", "constructed at level 2", "initialized"}));
    EXPECT_EQ(CurrentLevelService(context).CurrentLevel(), 2);
    EXPECT_EQ(CurrentLevelService(context).LevelState(), LevelState::Prepare);
    EXPECT_EQ(EventsBus::Instance(), bus);
    EXPECT_EQ(ProviderManager::Instance(), providers);

    journal.entries.clear();
    context.Shutdown();
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"disposed"}));
    EXPECT_EQ(context.Container(), nullptr);
}

// Assembles a container by hand with just the bindings that the level needs, to show that the
// provider comes in through the container and not through the singleton.
TEST_F(CompositionTest, TheLevelTakesTheBoundProvidersAndLooksUpNoManager)
{
    auto& providers = scene.CreateObject("Test Providers").AddComponent<ProviderController>();
    providers.Load(BalanceFolder(std::filesystem::path(VELTMOOR_SOURCE_DIR) / "data" / "balance"));
    LevelSettings settings{SaveLoadSettings("Level")};
    LevelInstaller levelInstaller;
    Platform::Container container(scene);
    container.AddInstaller(
        [&](Platform::Container& c)
        {
            // Runs the installer directly on the container being filled, so its services and the
            // two instances below arrive as one step, ahead of the level installer.
            PlatformServicesInstaller(scene,
                                      PlatformServices{temp.Folder(), preferences, analytics, bootClock})
                .Install(c);
            c.BindInstance(settings);
            c.BindInstance(providers);
        });
    container.AddInstaller(levelInstaller);
    container.Start();
    const Level& level = container.Resolve<Level>();
    EXPECT_EQ(level.Data().MaxLevel(), providers.LevelProvider().DataCount());
    // Guards the comparison above, which would also hold if no balance data had been loaded and
    // both counts were zero.
    EXPECT_GT(level.Data().MaxLevel(), 0);
    // A call to ProviderManager::Instance while the level was built would have left a manager in
    // the scene.
    EXPECT_EQ(scene.FindObjectOfType<ProviderManager>(true), nullptr);
    container.Dispose();
}

TEST_F(CompositionTest, AMissingOrMistypedSettingStopsStartUpNamingFileAndField)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "veltmoor-settings-test";
    std::filesystem::create_directories(folder);
    const struct
    {
        const char* json;
        // The quotes are part of the searched text, so 'saveLoadSettings' does not match a message
        // about 'saveLoadSettings.fileName'. The cases cover a missing object, a number in place
        // of a name, a name of question marks and a missing string.
        const char* field;
    } cases[] = {
        {R"({"startLevelAchievement":"A","completeLevelAchievement":"B"})", "'saveLoadSettings'"},
        {R"({"startLevelAchievement":"A","completeLevelAchievement":"B","saveLoadSettings":{"fileName":7,"extensionType":0}})",
         "'saveLoadSettings.fileName'"},
        {R"({"startLevelAchievement":"A","completeLevelAchievement":"B","saveLoadSettings":{"fileName":"???","extensionType":0}})",
         "'saveLoadSettings.fileName'"},
        {R"({"startLevelAchievement":"A","saveLoadSettings":{"fileName":"Level","extensionType":0}})",
         "'completeLevelAchievement'"},
    };
    for (const auto& c : cases)
    {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Load reads it. Each case overwrites the file of the one before.
        std::ofstream(folder / "LevelSettings.json") << c.json;
        SceneContext context = MakeContext(folder);
        try
        {
            context.Load();
            // Records the failure and goes on, where FAIL would leave the test and skip the
            // remaining cases and the removal of the folder.
            ADD_FAILURE() << "started with " << c.json;
        }
        catch (const ConfigurationError& e)
        {
            const std::string message = e.what();
            EXPECT_NE(message.find("LevelSettings.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
        }
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace Veltmoor
