// Completed stages announced over the end screens, one per screen, and praise words over kills reusing
// their pooled objects.
#include "game/achievements/Achievement.h"
#include "game/achievements/AchievementDoneView.h"
#include "game/achievements/Achievements.h"
#include "game/achievements/AchievementsSettings.h"
#include "game/achievements/AchievementsView.h"
#include "game/achievements/IAchievementUnlocks.h"
#include "game/achievements/NiceWord.h"
#include "game/achievements/NiceWords.h"
#include "game/achievements/NiceWordsPool.h"
#include "game/achievements/NiceWordsSettings.h"
#include "game/balance/LocalizationProvider.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/SeededRandom.h"
#include "game/foundation/SingletonHome.h"
#include "game/foundation/events/AchievementEvent.h"
#include "game/foundation/events/ZombieKilledEvent.h"
#include "game/level/flow/LoseGameView.h"
#include "game/level/flow/WinGameView.h"
#include "game/services/Localization.h"
#include "game/services/LocalizationSettings.h"
#include "platform/di/Factory.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/ui/UiText.h"
#include "tests/game/foundation/TempDataFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace Veltmoor::Achievements
{
namespace
{

// Ties stage 1 of the kills and stages 0 and 1 of the hidden wins to prizes; nothing else has one.
class Prizes final : public IAchievementUnlocks
{
public:
    explicit Prizes(const AchievementsSettings& settings) : settings(settings) {}
    std::optional<AchievementUnlock> GetUnlockByAchievement(AchievementDoneData done) const override
    {
        // Stage 0 of the kills falls through to the empty result, which gives the tests a
        // completion without a prize. The achievement is looked up in the settings, so the unlock
        // points at the same object the counters use.
        if (done.achievementType == AchievementType::KillZombies && done.stage >= 1)
            return AchievementUnlock{settings.Find("Kills"), done.stage, 5};
        if (done.achievementType == AchievementType::CompleteLevel)
            return AchievementUnlock{settings.Find("Wins"), done.stage, 6};
        return std::nullopt;
    }

private:
    // Kept by reference, so the settings must outlive this object; the fixture declares them
    // first.
    const AchievementsSettings& settings;
};

// Wires real counters and settings to the announcing view and two end screens. A completed stage
// travels from the bus through the counters to the view, where it waits until a screen's OnShowed
// fires or ShowNext is called.
struct AnnouncementsTest : ::testing::Test
{
    AnnouncementsTest()
    {
        // Only this stage has a text row, because it is the only one that gets as far as a pop-up
        // in these tests.
        rows.Import({{"kills_10", "Kill 10 zombies", "Убей 10 зомби"}});
        // The view makes its pop-up from this template by name. The children must be called
        // Progress and Title, since Shown finds them that way; the parts left null are not needed
        // here.
        scene.RegisterTemplate(
            "Done",
            [](Platform::GameObject& root)
            {
                auto& text = root.GetScene().CreateObject("Progress", &root).AddComponent<Platform::UiText>();
                auto& title = root.GetScene().CreateObject("Title", &root).AddComponent<Platform::UiText>();
                auto& view = root.AddComponent<AchievementDoneView>();
                view.SetInfoParts({&root.GetTransform(), nullptr, &title, &text, nullptr});
            });
        view.SetParts({&win, &lose, "Done", &parent});
        view.Construct(achievements, prizes, localization);
    }

    void Publish(const char* name, int times)
    {
        for (int i = 0; i < times; ++i)
            EventsBus::Instance()->Notify(AchievementEvent(settings.Find(name), 1));
    }
    // Title and progress of the open pop-up joined by a space, or an empty string when none is
    // open. The part names form the outer loop, so the title comes first even though the template
    // creates Progress before it.
    std::string Shown() const
    {
        AchievementDoneView* done = view.Current();
        if (!done) return "";
        std::string out;
        for (const char* part : {"Title", "Progress"})
            for (Platform::Transform* child : done->GetTransform().Children())
                if (child->GetGameObject().Name() == part)
                    out += (out.empty() ? "" : " ") +
                           child->GetGameObject().GetComponent<Platform::UiText>()->Text();
        return out;
    }
    void CloseShown()
    {
        view.Current()->Close(); // no tweens in this scene: it closes at once
        // Objects are really removed at the end of a frame. No frames run in this test, so the
        // flush is done by hand.
        scene.FlushEndOfFrame();
    }

    Platform::Time time;
    Platform::Scene scene{time};
    SingletonHome home{scene};
    Testing::TempDataFolder temp;
    LocalizationProvider rows;
    LocalizationSettings localizationSettings{SaveLoadSettings("Localization")};
    Localization localization{localizationSettings, rows, temp.Folder(), Platform::Language::English};
    // The final false makes Wins the invisible achievement. Its stages still have prizes, so what
    // keeps it from being announced is its visibility.
    AchievementsSettings settings{
        SaveLoadSettings("Achievements"),
        {Achievement("Kills", AchievementType::KillZombies, {{"kills_1", 1}, {"kills_10", 10}}),
         Achievement("Wins", AchievementType::CompleteLevel, {{"w1", 1}, {"w2", 2}}, false)}};
    Achievements achievements{settings, temp.Folder()};
    Prizes prizes{settings};
    WinGameView& win = scene.CreateObject("Win").AddComponent<WinGameView>();
    LoseGameView& lose = scene.CreateObject("Lose").AddComponent<LoseGameView>();
    Platform::GameObject& parent = scene.CreateObject("Popups");
    AchievementsView& view = scene.CreateObject("Achievements").AddComponent<AchievementsView>();
};

TEST_F(AnnouncementsTest, AStageDoneDuringPlayIsAnnouncedWhenAnEndScreenShows)
{
    Publish("Kills", 10); // stage 0 (no prize), then stage 1
    EXPECT_EQ(view.Current(), nullptr) << "nothing over the game itself";
    lose.OnShowed().Invoke();
    EXPECT_EQ(view.Current(), nullptr) << "the first completion has no prize: it ends the search, dropped";
    win.OnShowed().Invoke();
    // The title is the English text of the kills_10 row, and the count has reached that stage's
    // target of 10.
    EXPECT_EQ(Shown(), "Kill 10 zombies 10/10");
    CloseShown();
    EXPECT_EQ(view.Current(), nullptr);
    EXPECT_EQ(parent.GetTransform().Children().size(), 0u) << "the closed pop-up is gone";
}

TEST_F(AnnouncementsTest, TwoCompletionsShowOnTwoSuccessiveScreens)
{
    Publish("Kills", 1);
    view.ShowNext(); // drops the prize-less stage 0
    // Nine more kills make 10 and complete stage 1, which now waits ahead of the win published
    // next.
    Publish("Kills", 9);
    Publish("Wins", 1); // invisible: unlocked silently, never announced
    win.OnShowed().Invoke();
    EXPECT_EQ(Shown(), "Kill 10 zombies 10/10");
    win.OnShowed().Invoke();
    EXPECT_EQ(Shown(), "Kill 10 zombies 10/10") << "one at a time: the open one stays";
    CloseShown();
    EXPECT_EQ(view.Current(), nullptr) << "the next waits for the next screen";
    // The second OnShowed took nothing from the queue while a pop-up was open, so the win is still
    // there.
    EXPECT_EQ(view.Waiting(), 1u);
    lose.OnShowed().Invoke();
    EXPECT_EQ(view.Current(), nullptr) << "the invisible achievement's completion is dropped";
    EXPECT_EQ(view.Waiting(), 0u);
}

// A kill on the bus makes NiceWords show a word, taken from the pool or built by the factory, and
// the scene's updates hide it when its time is up. `made` remembers what the factory built, which
// lets a test tell a reused object from a new one.
struct NiceWordsTest : ::testing::Test
{
    NiceWordsTest()
    {
        rows.Import({{"great", "Great!", "Класс!"}, {"wow", "Wow!", "Ух ты!"}});
        scene.RegisterTemplate(
            "Word", [](Platform::GameObject& root)
            { root.AddComponent<NiceWord>().SetText(root.AddComponent<Platform::TextRenderer>()); });
        // The limit is below the three kills the tests publish, so one word has to fall outside
        // the pool.
        pool.SetMaxPoolSize(2);
    }
    /// The word objects alive now.
    std::vector<NiceWord*> Words() const
    {
        std::vector<NiceWord*> out;
        // A handle gives null once its object is destroyed. Hidden words in the pool are still
        // alive and are listed too.
        for (const Platform::Handle<NiceWord>& w : made)
            if (w.Get()) out.push_back(w.Get());
        return out;
    }
    void Frames(float seconds)
    {
        // Runs whole frames until the time is covered, so 0.02 seconds gives two frames of 1/60.
        for (float t = 0; t < seconds; t += 1.0f / 60.0f)
        {
            time.BeginFrame(1.0f / 60.0f);
            scene.RunUpdate();
            scene.FlushEndOfFrame();
        }
    }
    void Kill(int n)
    {
        for (int i = 0; i < n; ++i)
            EventsBus::Instance()->Notify(ZombieKilledEvent({static_cast<float>(i), 1, 0}));
    }

    Platform::Time time;
    Platform::Scene scene{time};
    SingletonHome home{scene};
    Testing::TempDataFolder temp;
    LocalizationProvider rows;
    LocalizationSettings localizationSettings{SaveLoadSettings("Localization")};
    Localization localization{localizationSettings, rows, temp.Folder(), Platform::Language::Russian};
    NiceWordsSettings settings{{"great", "wow"},
                               {Platform::Color::Hex(0xFFCC33), Platform::Color::Hex(0x56D8FF)}};
    NiceWordsPool& pool = scene.CreateObject("Words").AddComponent<NiceWordsPool>();
    std::vector<Platform::Handle<NiceWord>> made;
    // The callback runs for the objects the factory builds, not for those the pool hands back. It
    // writes to `made`, which is therefore declared first.
    Platform::Factory<NiceWord> factory{scene, "Word", [this](NiceWord& w) { made.emplace_back(&w); }};
    SeededRandom random{3};
    NiceWords words{settings, pool, factory, random, localization};
};

TEST_F(NiceWordsTest, EveryKillPopsItsOwnWordWhereTheZombieDied)
{
    Kill(3);
    // Three words show at once although the pool holds two: the limit is on hidden words kept for
    // reuse, not on visible ones.
    ASSERT_EQ(words.Count(), 3u);
    std::set<std::string> texts;
    for (NiceWord* w : Words())
    {
        EXPECT_TRUE(w->GetGameObject().ActiveSelf());
        texts.insert(w->Text()->text);
    }
    // The choice is random and may repeat, so the set can be smaller than three. Each text only
    // has to be one of the two Russian ones, the language set in the fixture.
    for (const std::string& t : texts)
        EXPECT_TRUE(t == "Класс!" || t == "Ух ты!") << t;
}

TEST_F(NiceWordsTest, AWordFromAZombieAtTheEdgeStaysOnTheScreen)
{
    Platform::RenderSystem render(std::make_unique<Platform::NullRenderBackend>());
    scene.SetSystem<Platform::RenderSystem>(&render);
    const Platform::Rect view = render.NextView().WorldBounds();
    // One kill half a unit beyond the left edge of the view and one as far beyond the right.
    for (const float x : {view.x - 0.5f, view.x + view.width + 0.5f})
    {
        EventsBus::Instance()->Notify(ZombieKilledEvent({x, 1, 0}));
        // Thirty frames of 1/60 make half a second.
        for (int frame = 0; frame < 30; ++frame) // past the pop, at the word's full size
        {
            time.BeginFrame(1.0f / 60.0f);
            scene.RunUpdate();
            render.Render();
        }
        // The object built last, which belongs to this round's kill as long as the pool had none
        // to reuse.
        const NiceWord* word = Words().back();
        const float half = word->Text()->Size().x * 0.5f;
        // With a width of 0 the two edge checks would only test the word's centre.
        ASSERT_GT(half, 0.0f);
        const float at = word->GetTransform().Position().x;
        EXPECT_GE(at - half, view.x) << x;
        EXPECT_LE(at + half, view.x + view.width) << x;
    }
    // `render` is a local and dies before the fixture's scene, so the scene must not keep the
    // pointer.
    scene.SetSystem<Platform::RenderSystem>(nullptr);
}

TEST_F(NiceWordsTest, AHiddenWordIsReusedUpToThePoolsLimit)
{
    Kill(3);
    // A little longer than a word lives, so all three have been hidden: two go to the pool and one
    // is destroyed.
    Frames(NiceWord::Seconds + 0.1f);
    EXPECT_EQ(words.Count(), 0u);
    EXPECT_EQ(pool.PoolSize(), 2) << "the third is destroyed past the limit";
    Kill(2);
    Frames(0.02f);
    // Both kills took their words from the pool, which leaves it empty, and the factory built
    // nothing: the two survivors are still the only objects.
    EXPECT_EQ(Words().size(), 2u) << "no new object for the two kills";
    EXPECT_EQ(pool.PoolSize(), 0);
}

} // namespace
} // namespace Veltmoor::Achievements
