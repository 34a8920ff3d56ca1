// The currency pills over the shipped scene: all three on the main screen, only gold (with the level's
// counter lying exactly over it) during play, only lives, where crystals stand on the main screen, under
// the frozen second-chance offer, and all three back when the level ends.
#include "content/screens/Currencies.h"
#include "content/screens/GoldCounter.h"
#include "content/screens/SecondChance.h"
#include "content/screens/StartArea.h"
#include "game/level/flow/SecondChance.h"
#include "platform/ui/RectTransform.h"
#include "tests/e2e/GameLaunch.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace Veltmoor
{
using Testing::Launch;

namespace
{
// Measures the pills as boxes on the screen and follows them through one level, from the main
// screen to the loss. The boxes taken before the start press are the reference for the later
// checks, which compare exactly, so each stage first runs enough frames for the panels to arrive.
// The stages build on one another: the offer needs a started level, and the loss comes from
// refusing the offer.
struct ScreenBox
{
    float left, top, right, bottom;
    bool operator==(const ScreenBox&) const = default;
};

// A path that finds nothing gives a box of zeros, which does not count as above the screen, so a
// missing pill fails the checks that expect it there.
ScreenBox BoxOf(Launch& run, const char* path)
{
    Platform::GameObject* object = run.Scene().FindByPath(path);
    if (!object) return {};
    const std::array<Platform::Vector2, 4> c = Platform::RectTransform::Of(*object).ScreenCorners();
    // Taking the extremes of all four corners makes the result independent of their order. Given a
    // list, minmax returns values, so the bindings do not refer into the temporary list.
    const auto [minX, maxX] = std::minmax({c[0].x, c[1].x, c[2].x, c[3].x});
    const auto [minY, maxY] = std::minmax({c[0].y, c[1].y, c[2].y, c[3].y});
    return {minX, minY, maxX, maxY};
}

// Y grows downwards from the top edge: a box from -80 to -10 is out of view, one whose bottom is
// exactly 0 is not.
bool AboveTheScreen(const ScreenBox& box)
{
    return box.bottom < 0;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScreenBox for failures to print coordinates.
void PrintTo(const ScreenBox& b, std::ostream* os)
{
    *os << "(" << b.left << ", " << b.top << ")-(" << b.right << ", " << b.bottom << ")";
}

template <typename F> bool RunUntil(Launch& run, F done, int limit = 600)
{
    // The condition is tested before each frame, so one that already holds costs no frame. It is
    // asked again on return and must still hold then.
    for (int i = 0; i < limit && !done(); ++i)
        run.Frames(1);
    return done();
}
} // namespace

TEST(CurrencyPanels, MoveToTheirPlacesForPlayTheFrozenSecondChanceAndTheLevelsEnd)
{
    Platform::Testing::TempDir saves;
    Testing::SkipTutorial(saves.Path()); // a returning player: deaths are offered the second chance
    Launch run(saves.Path());
    // These measure anew at each call, while the boxes ending in Main stay as they were before
    // play.
    const auto gold = [&] { return BoxOf(run, Screens::Currencies::GoldPath); };
    const auto crystals = [&] { return BoxOf(run, Screens::Currencies::CrystalsPath); };
    const auto lives = [&] { return BoxOf(run, Screens::Currencies::LivesPath); };
    const auto counter = [&] { return BoxOf(run, Screens::GoldCounter::CounterPath); };
    const ScreenBox goldMain = gold(), crystalsMain = crystals(), livesMain = lives();
    ASSERT_FALSE(AboveTheScreen(goldMain));
    EXPECT_LT(goldMain.right, crystalsMain.left);
    EXPECT_LT(crystalsMain.right, livesMain.left);

    ASSERT_TRUE(run.Press(Screens::StartArea::TouchPath));
    run.Frames(60);
    EXPECT_EQ(gold(), goldMain);
    EXPECT_EQ(counter(), goldMain) << "the level's counter lies over the gold pill";
    EXPECT_TRUE(AboveTheScreen(crystals()));
    EXPECT_TRUE(AboveTheScreen(lives()));

    SecondChance& chance = run.Game().Context().Container()->Resolve<SecondChance>();
    chance.TryGiveChance();
    run.Frames(60);
    ASSERT_EQ(run.Scene().GetTime().TimeScale(), 0.0f) << "the offer freezes the game";
    // The pills must finish this move with the time scale at zero.
    EXPECT_TRUE(AboveTheScreen(gold()));
    EXPECT_EQ(counter(), gold()) << "the counter leaves with the gold pill";
    EXPECT_TRUE(AboveTheScreen(crystals()));
    EXPECT_EQ(lives(), crystalsMain) << "lives stand where crystals stand on the main screen";

    ASSERT_TRUE(run.Press(Screens::SecondChance::RefusePath));
    ASSERT_TRUE(RunUntil(run, [&] { return run.CurrentLevel().LevelState() == LevelState::Lose; }));
    run.Frames(60);
    EXPECT_EQ(gold(), goldMain);
    EXPECT_EQ(crystals(), crystalsMain);
    EXPECT_EQ(lives(), livesMain);
}

} // namespace Veltmoor
