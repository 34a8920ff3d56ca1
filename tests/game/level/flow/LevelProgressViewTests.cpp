// The level progress and score widgets: the texts they show for a progress, the level numbers before the
// first start, and a language change.
#include "game/balance/LevelProvider.h"
#include "game/balance/LocalizationProvider.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/Saver.h"
#include "game/foundation/SingletonHome.h"
#include "game/foundation/events/EnemyGettingDamageEvent.h"
#include "game/foundation/events/LevelProgressEvent.h"
#include "game/level/Level.h"
#include "game/level/ScoreCounter.h"
#include "game/level/flow/LevelProgressView.h"
#include "game/level/flow/ScoreCounterView.h"
#include "game/services/Localization.h"
#include "game/services/LocalizationSettings.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/sdk/RecordingAnalytics.h"
#include "platform/time/Time.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "tests/game/foundation/TempDataFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Veltmoor
{
namespace
{

// Runs the widgets on a real Level, Localization and event bus, with ten levels and two languages,
// and lets the tests read the texts they wrote. The progress view is built by BuildProgress, after
// a test has saved the level it wants to see.
class LevelWidgetsTest : public ::testing::Test
{
protected:
    LevelWidgetsTest()
    {
        std::vector<SheetEntry> rows;
        for (int id = 1; id <= 10; ++id)
            rows.push_back({std::to_string(id), "11", "3", id % 5 == 0 ? "400" : "0", "10", "20", "40", "80",
                            "70", "30", "0", "0", "5", "3"});
        levels.Import(rows);
        // Each row holds a key, the English and the Russian text, with {0} marking the place of a
        // number. The rows arrive after `localization` was built, as members are constructed
        // before this body runs.
        texts.Import({{"level_current", "Level {0}", "Уровень {0}"},
                      {"level_percent_completed", "{0}% completed", "Пройдено {0}%"},
                      {"level_completed", "Level {0} completed!", "Уровень {0} пройден!"},
                      {"score_best", "Best", "Рекорд"}});
    }

    // Must come before BuildProgress, whose new Level reads this file. The names in the text have
    // to match the ones Level loads.
    void SaveLevel(int number)
    {
        Saver::WriteEncoded(temp.Folder(), levelSettings.SaveLoadSettings(),
                            "{\"Level\":" + std::to_string(number) + ",\"AttemptsOnLevel\":0}");
    }
    Platform::UiText& Text(const char* name)
    {
        return scene.CreateObject(name).AddComponent<Platform::UiText>();
    }

    // Each call replaces the level and adds another view object to the scene. The five texts and
    // the bar are shared by these views, so check them right after the build they belong to.
    LevelProgressView& BuildProgress()
    {
        level = std::make_unique<Level>(levelSettings, levels, temp.Folder(), analytics, scene);
        LevelProgressView& view = scene.CreateObject("Progress").AddComponent<LevelProgressView>();
        view.SetParts({}, {{&current}, {&next}, &mainScreen, &completed, &percent, {&bar}});
        view.Construct(*level, localization);
        view.Reset();
        return view;
    }

    Platform::Time time;
    Platform::Scene scene{time};
    SingletonHome home{scene};
    Testing::TempDataFolder temp;
    Platform::RecordingAnalytics analytics;
    LevelProvider levels;
    LocalizationProvider texts;
    LocalizationSettings localizationSettings{SaveLoadSettings("Localization")};
    Localization localization{localizationSettings, texts, temp.Folder(), Platform::Language::English};
    LevelSettings levelSettings{SaveLoadSettings("Level")};
    std::unique_ptr<Level> level;
    // These initialisers create objects in `scene`, so they have to stay below it: members are
    // built in the order of their declaration.
    Platform::UiText &current = Text("Current"), &next = Text("Next"), &mainScreen = Text("Main"),
                     &completed = Text("Completed"), &percent = Text("Percent");
    Platform::UiImage& bar = scene.CreateObject("Bar").AddComponent<Platform::UiImage>();
};

TEST_F(LevelWidgetsTest, ProgressShowsAsAWholePercentRoundedDown)
{
    BuildProgress();
    const struct
    {
        float progress;
        const char* text;
        float fill;
    } cases[] = {{0.999f, "99% completed", 0.999f}, {0.5f, "50% completed", 0.5f},
                 {1.0f, "100% completed", 1.0f},    {0.0f, "0% completed", 0.0f},
                 {1.7f, "100% completed", 1.0f},    {-0.2f, "0% completed", 0.0f}};
    // 0.999 shows 99%, since rounding to the nearest would claim 100% before the end. Values
    // outside 0 to 1 are pulled in for text and bar alike: 1.7 gives 100% and a full bar, -0.2
    // gives 0% and an empty one. Within the range the bar takes the progress unrounded.
    for (const auto& c : cases)
    {
        EventsBus::Instance()->Notify(LevelProgressEvent(c.progress));
        EXPECT_EQ(percent.Text(), c.text) << c.progress;
        EXPECT_FLOAT_EQ(bar.FillAmount(), c.fill) << c.progress;
    }
    level->StartLevel();
    EXPECT_EQ(percent.Text(), "0% completed") << "a start empties the bar";
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.0f);
}

TEST_F(LevelWidgetsTest, BeforeTheFirstStartTheSavedAndTheNextLevelShow)
{
    const struct
    {
        int saved;
        const char* current;
        const char* next;
        const char* mainScreen;
    } cases[] = {{1, "1", "2", "Level 1"}, {3, "3", "4", "Level 3"}, {10, "10", "10", "Level 10"}};
    // Ten rows were imported, so a saved 10 is the last level and stands as its own next one. No
    // level is started here; the numbers come from the save.
    for (const auto& c : cases)
    {
        SaveLevel(c.saved);
        BuildProgress();
        EXPECT_EQ(current.Text(), c.current) << c.saved;
        EXPECT_EQ(next.Text(), c.next) << c.saved;
        EXPECT_EQ(mainScreen.Text(), c.mainScreen) << c.saved;
        EXPECT_EQ(completed.Text(), std::string("Level ") + c.current + " completed!");
    }
}

TEST_F(LevelWidgetsTest, TheMainScreenLevelFollowsTheLanguage)
{
    SaveLevel(3);
    BuildProgress();
    // No Reset or new build follows, so the view itself has to react to the change and write the
    // text again.
    localization.ChangeLanguage(SystemLanguage::Russian);
    EXPECT_EQ(mainScreen.Text(), "Уровень 3");
}

TEST_F(LevelWidgetsTest, TheBestScoreShownIsNeverBelowTheRun)
{
    level = std::make_unique<Level>(levelSettings, levels, temp.Folder(), analytics, scene);
    const SaveLoadSettings scoreFile("Score");
    // The stored best is 25 and the run starts at 0. After 20 the best still reads 25; after 10
    // more the run is at 30 and the shown best follows it, before any win.
    Saver::WriteEncoded(temp.Folder(), scoreFile, R"({"Score":0,"BestScore":25})");
    ScoreCounter counter(scoreFile, *level, temp.Folder());
    Platform::UiText &score = Text("Score"), &best = Text("Best");
    ScoreCounterView& view = scene.CreateObject("Score View").AddComponent<ScoreCounterView>();
    view.SetParts({&score}, &best, "score_best");
    view.Construct(counter, localization);
    EventsBus::Instance()->Notify(EnemyGettingDamageEvent(20));
    EXPECT_EQ(score.Text(), "20");
    EXPECT_EQ(best.Text(), "Best 25");
    EventsBus::Instance()->Notify(EnemyGettingDamageEvent(10));
    EXPECT_EQ(best.Text(), "Best 30");
    // The counter is a local and ends before the fixture's scene does, so it stops listening to
    // the bus here.
    counter.Dispose();
}

} // namespace
} // namespace Veltmoor
