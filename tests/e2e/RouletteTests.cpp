// The roulette in the shipped win sequence: an ordinary won level shows the panel by itself, and once it
// has left the saved purse holds the level's gold paid again times the multiplier shown.
#include "content/screens/RoulettePanel.h"
#include "content/screens/StartArea.h"
#include "game/economy/CurrenciesVault.h"
#include "game/economy/GoldHolder.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/events/GoldBonusEvent.h"
#include "game/level/flow/RouletteView.h"
#include "game/level/flow/WinGameView.h"
#include "game/store/Roulette.h"
#include "platform/ui/UiText.h"
#include "tests/e2e/GameLaunch.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace Veltmoor
{
using Testing::Launch;

namespace
{
// The condition is tested before each frame, so one that already holds costs no frames, and once
// more after the loop, so one met by the very last frame still counts. Running out of frames
// returns false rather than failing, which leaves the caller to wrap the call in an ASSERT or
// EXPECT.
template <typename F> bool RunUntil(Launch& run, F done, int limit = 900)
{
    for (int i = 0; i < limit && !done(); ++i)
        run.Frames(1);
    return done();
}

std::string TextAt(Launch& run, const char* path)
{
    Platform::GameObject* object = run.Scene().FindByPath(path);
    const Platform::UiText* text = object ? object->GetComponent<Platform::UiText>() : nullptr;
    return text ? text->Text() : "<none>";
}
} // namespace

TEST(RouletteRun, AnOrdinaryWinShowsTheRouletteAndTheSavedPurseGrowsByTheLevelsGoldTimesItsMultiplier)
{
    Platform::Testing::TempDir saves;
    Testing::SkipTutorial(saves.Path());
    // Declared outside the block because the first launch must be gone before the second opens the
    // same folder, while the expected amount has to outlive it.
    int saved = 0;
    {
        Launch run(saves.Path());
        Platform::Container& services = *run.Game().Context().Container();
        CurrenciesVault& vault = services.Resolve<CurrenciesVault>();
        const Roulette& roulette = services.Resolve<Roulette>();
        ASSERT_TRUE(run.Press(Screens::StartArea::TouchPath));
        EventsBus::Instance()->Notify(GoldBonusEvent());
        // Must be above zero: with no gold on the level the payment check below would pass
        // whatever the multiplier.
        const std::int64_t gold = services.Resolve<GoldHolder>().GoldOnLevel();
        ASSERT_GT(gold, 0);
        run.CurrentLevel().CompleteLevel();

        auto* view = run.Scene().FindObjectOfType<RouletteView>();
        auto* win = run.Scene().FindObjectOfType<WinGameView>();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(RunUntil(run, [&] { return view->IsShowing(); })) << "the roulette never showed";
        // Read while the panel is up, so gold paid earlier is already in it and only the
        // roulette's payment makes the difference. With 500 before, 20 on the level and X3, the
        // purse must hold 560.
        const int before = vault.GetCurrency(CurrencyType::Gold);
        const int multiplier = roulette.Multiplier();
        ASSERT_GE(multiplier, 1);
        ASSERT_LE(multiplier, 3);
        EXPECT_EQ(TextAt(run, Screens::RoulettePanel::GoldPath), std::to_string(gold));
        EXPECT_EQ(TextAt(run, Screens::RoulettePanel::MultiplierPath), "X" + std::to_string(multiplier));
        EXPECT_FALSE(win->IsWaitingForNextLevel()) << "the sequence waits for the roulette";

        ASSERT_TRUE(RunUntil(run, [&] { return !view->IsShowing(); }));
        EXPECT_EQ(vault.GetCurrency(CurrencyType::Gold), before + gold * multiplier) << "paid as it left";
        EXPECT_TRUE(RunUntil(run, [&] { return win->IsWaitingForNextLevel(); }))
            << "the sequence goes on without a touch";
        saved = vault.GetCurrency(CurrencyType::Gold);
    }
    Launch again(saves.Path());
    EXPECT_EQ(again.Game().Context().Container()->Resolve<CurrenciesVault>().GetCurrency(CurrencyType::Gold),
              saved);
}

} // namespace Veltmoor
