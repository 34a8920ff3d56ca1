// Whole runs of the game, headless: the engine, the game scene and its services, over real save files.
#include "platform/engine/AdOverlay.h"
#include "platform/render/Camera.h"
#include "tests/e2e/GameLaunch.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace Veltmoor
{
using Testing::Launch;

TEST(GameRun, ProgressSurvivesARestartAndEveryFifthLevelAnnouncesABoss)
{
    Platform::Testing::TempDir saves;
    {
        Launch run(saves.Path());
        Level& level = run.CurrentLevel();
        EXPECT_EQ(level.CurrentLevel(), 1);
        for (int won = 0; won < 3; ++won)
        {
            level.StartLevel();
            run.Frames(2);
            level.CompleteLevel();
            run.Frames(2);
        }
        EXPECT_EQ(level.Data().Level(), 4);
    }
    {
        Launch run(saves.Path()); // the app starts again over the same saves
        Level& level = run.CurrentLevel();
        EXPECT_EQ(level.CurrentLevel(), 4);
        level.StartLevel();
        level.LoseLevel();
        level.Restart(); // reloads the scene: every service is built anew from the saves
        run.Frames(2);
        Level& rebuilt = run.CurrentLevel();
        EXPECT_NE(&rebuilt, &level);
        EXPECT_EQ(rebuilt.CurrentLevel(), 4);
        rebuilt.StartLevel();
        rebuilt.CompleteLevel();
        run.Frames(1);

        int bossAnnouncements = 0;
        std::function<void()> count = [&] { ++bossAnnouncements; };
        rebuilt.OnBossPreparing().Add(Platform::Event<>::Handler::BindFunctor(&count));
        rebuilt.StartLevel(); // level 5
        EXPECT_TRUE(rebuilt.IsBossLevel());
        EXPECT_EQ(bossAnnouncements, 1);
        rebuilt.OnBossPreparing().Remove(Platform::Event<>::Handler::BindFunctor(&count));
    }
}

TEST(GameRun, AReloadRebuildsTheSceneObjectsOnceAndKeepsTheAdvertisementScreen)
{
    Platform::Testing::TempDir saves;
    Platform::DesktopRewardedAds ads;
    Launch run(saves.Path(), &ads);
    const std::size_t objects = run.Scene().ObjectCount();
    ASSERT_NE(run.Scene().FindObjectOfType<Platform::Camera>(), nullptr);
    Platform::AdOverlay* overlay = run.Scene().FindObjectOfType<Platform::AdOverlay>();
    ASSERT_NE(overlay, nullptr);

    run.CurrentLevel().Restart();
    run.Frames(2);
    EXPECT_EQ(run.Scene().ObjectCount(), objects); // nothing left over from the old load, nothing built twice
    EXPECT_EQ(run.Scene().FindObjectOfType<Platform::AdOverlay>(), overlay);
}

} // namespace Veltmoor
