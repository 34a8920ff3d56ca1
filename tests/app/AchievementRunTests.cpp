// Achievements in real play: the bot wins levels until a completed stage is announced over the win
// screen; the counters and the unlocked background are still there after a restart.
#include "app/Bot.h"
#include "content/StateDump.h"
#include "content/screens/ShownScreen.h"
#include "game/achievements/AchievementDoneView.h"
#include "game/achievements/Achievements.h"
#include "game/achievements/AchievementsView.h"
#include "game/cosmetics/Skins.h"
#include "tests/e2e/GameLaunch.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace Veltmoor
{
using Platform::Testing::TempDir;
using Testing::Launch;

// Plays in one launch, then opens a second launch on the same save folder and compares the two.
// The values to compare are copied out of the inner block, because the first launch ends with it.
TEST(AchievementRun, WithinTenLevelsAStageIsAnnouncedAfterAWinAndItsCounterSurvivesARestart)
{
    constexpr int MaxFrames = 10 * 4200; // ten levels at most
    TempDir saves;
    int wins = -1;
    nlohmann::json dumped;
    {
        Launch run(saves.Path());
        App::Bot bot;
        bool announced = false;
        for (int n = 0; n < MaxFrames && !announced; ++n)
        {
            bot.Act(run.Engine(), run.Game());
            run.Engine().RunFrame();
            // Looks at the scene on frames 0, 10, 20 and so on, so an announcement has to stay up
            // for ten frames to be sure of being seen.
            if (n % 10 != 0) continue;
            Platform::Container& services = *run.Game().Context().Container();
            const auto* view = run.Scene().FindObjectOfType<Achievements::AchievementsView>();
            // Both must hold in the same frame: a stage is being shown and the screen under it is
            // the win screen.
            announced = view && view->Current() &&
                        Screens::ShownScreen::Of(run.Scene(), services) == Screens::Screen::Win;
            // Reaching level 11 fails the test at once, without playing out the remaining frames.
            ASSERT_LT(run.CurrentLevel().CurrentLevel(), 11) << "ten levels and nothing announced";
        }
        ASSERT_TRUE(announced) << "no stage was announced over a win screen";
        const auto& achievements = run.Game().Context().Container()->Resolve<Achievements::Achievements>();
        wins = achievements.Data().Find(Achievements::AchievementType::CompleteLevel)->Count();
        // Built while the first launch is still alive, as it reads the running engine and game.
        dumped = StateDump::Build(run.Engine(), run.Game());
    }
    EXPECT_GE(wins, 1);
    EXPECT_GE(dumped["achievements"]["CompleteLevel"].get<int>(), 1);
    EXPECT_EQ(dumped["skins"]["Turret"], "yellow");

    Launch again(saves.Path());
    Platform::Container& services = *again.Game().Context().Container();
    // Compared with the exact count from the first launch, so a lost win and one counted twice on
    // loading both fail.
    EXPECT_EQ(services.Resolve<Achievements::Achievements>()
                  .Data()
                  .Find(Achievements::AchievementType::CompleteLevel)
                  ->Count(),
              wins);
    EXPECT_EQ(StateDump::Build(again.Engine(), again.Game())["skins"]["owned"], dumped["skins"]["owned"])
        << "the unlocked background is still owned";
}

} // namespace Veltmoor
