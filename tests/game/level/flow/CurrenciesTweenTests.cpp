// The currency panels' places per screen state, their clocks (real time where the game may stand still),
// the level's gold counter moving with the gold panel, and the shop window's notifications.
#include "game/level/flow/CurrenciesTween.h"
#include "platform/tween/TweenManager.h"
#include "tests/platform/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace Veltmoor
{
namespace
{

using Platform::Vector2;

struct CurrenciesTweenTest : ::testing::Test
{
    CurrenciesTweenTest()
    {
        ui.scene.SetSystem<Platform::TweenManager>(&tweens);
        Platform::RectTransform& bar = ui.Box(*ui.canvasRect, "Currencies", {0, 0}, {900, 100});
        gold = &ui.Box(bar, "Gold", goldSettings.mainPosition, {300, 100});
        crystals = &ui.Box(bar, "Crystals", crystalsSettings.mainPosition, {300, 100});
        lives = &ui.Box(bar, "Lives", livesSettings.mainPosition, {300, 100});
        Platform::Canvas& other = ui.MakeCanvas("Counter Canvas", 1);
        counter =
            &ui.Box(Platform::RectTransform::Of(other.GetGameObject()), "Counter", {30, -30}, {300, 100});
        tween = &bar.GetGameObject().AddComponent<CurrenciesTween>();
        tween->SetParts({.gold = {gold, goldSettings},
                         .crystals = {crystals, crystalsSettings},
                         .life = {lives, livesSettings}});
        tween->SetGoldCounter(*counter);
        ui.Frame();
    }

    /// `seconds` of real time at the game's `timeScale`.
    void Run(float seconds, float timeScale = 1)
    {
        ui.time.SetTimeScale(timeScale);
        for (float t = 0; t < seconds; t += 1.0f / 60.0f)
        {
            ui.Frame();
            tweens.Update(ui.time);
        }
    }
    void ExpectAt(Vector2 goldAt, Vector2 crystalsAt, Vector2 livesAt)
    {
        EXPECT_EQ(gold->AnchoredPosition(), goldAt);
        EXPECT_EQ(crystals->AnchoredPosition(), crystalsAt);
        EXPECT_EQ(lives->AnchoredPosition(), livesAt);
        EXPECT_EQ(counter->AnchoredPosition(), (Vector2{30, -30} + (goldAt - goldSettings.mainPosition)))
            << "the counter keeps lying over the gold panel";
    }

    const CurrencyTweenSettings goldSettings{{0, 0}, {200, -10}, {0, 170}, 0.3f};
    const CurrencyTweenSettings crystalsSettings{{324, 0}, {524, -10}, {324, 170}, 0.3f};
    const CurrencyTweenSettings livesSettings{{648, 0}, {900, -20}, {648, 190}, 0.4f};

    // Outlives the scene, whose objects stop their tweens when they go.
    Platform::TweenManager tweens;
    Platform::Testing::UiFixture ui;
    Platform::RectTransform *gold = nullptr, *crystals = nullptr, *lives = nullptr, *counter = nullptr;
    CurrenciesTween* tween = nullptr;
};

TEST_F(CurrenciesTweenTest, EachStateMovesThePanelsToItsPlaces)
{
    using State = CurrenciesTween::State;
    const struct
    {
        State state;
        Vector2 gold, crystals, lives;
    } steps[] = {
        // Lives take the crystals' shop place, and in play and under the offer the crystals' places too.
        {State::Shop, {200, -10}, {524, -10}, {524, -10}},
        {State::Main, {0, 0}, {324, 0}, {648, 0}},
        {State::Game, {0, 0}, {324, 170}, {324, 170}},
        {State::SecondChance, {0, 170}, {324, 170}, {324, 0}},
        {State::Game, {0, 0}, {324, 170}, {324, 170}},
        {State::Main, {0, 0}, {324, 0}, {648, 0}},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(static_cast<int>(step.state));
        switch (step.state)
        {
        case State::Main:
            tween->ShowMain();
            break;
        case State::Shop:
            tween->ShowShop();
            break;
        case State::Game:
            tween->ShowGame();
            break;
        case State::SecondChance:
            tween->ShowSecondChance();
            break;
        }
        EXPECT_EQ(tween->Current(), step.state);
        Run(0.5f);
        ExpectAt(step.gold, step.crystals, step.lives);
    }
}

TEST_F(CurrenciesTweenTest, TheSecondChanceMovesWhileTheGameStandsStillAndPlayKeepsLivesOnGameTime)
{
    tween->ShowGame();
    Run(0.5f);
    // The offer freezes the game as it opens.
    tween->ShowSecondChance();
    Run(0.5f, 0);
    ExpectAt({0, 170}, {324, 170}, {324, 0});

    // Taken: gold comes back on real time; the lives' way out waits for the game to run.
    tween->ShowGame();
    Run(0.5f, 0);
    ExpectAt({0, 0}, {324, 170}, {324, 0});
    Run(0.5f, 1);
    ExpectAt({0, 0}, {324, 170}, {324, 170});
}

TEST_F(CurrenciesTweenTest, TheShopWindowMovesThePanelsOnlyWhileTheTweenIsEnabled)
{
    Platform::Event<> opened, closed;
    tween->ConnectShop(opened, closed);
    opened.Invoke();
    Run(0.5f);
    EXPECT_EQ(tween->Current(), CurrenciesTween::State::Shop);
    ExpectAt({200, -10}, {524, -10}, {524, -10});
    closed.Invoke();
    Run(0.5f);
    ExpectAt({0, 0}, {324, 0}, {648, 0});

    tween->SetEnabled(false);
    opened.Invoke();
    Run(0.5f);
    EXPECT_EQ(tween->Current(), CurrenciesTween::State::Main);
    ExpectAt({0, 0}, {324, 0}, {648, 0});
    tween->SetEnabled(true);
    opened.Invoke();
    Run(0.5f);
    ExpectAt({200, -10}, {524, -10}, {524, -10});
}

} // namespace
} // namespace Veltmoor
