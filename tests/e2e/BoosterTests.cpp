// Boosters in the running game: owned ones fire their bonuses when a level from the first booster level
// on starts (the second turret already at start-up), the row of buttons is away below that level and
// during play, and a pack bought in the booster shop is paid in crystals and shows on its button.
#include "content/screens/Boosters.h"
#include "game/bonuses/SmallCannons.h"
#include "game/bonuses/TripleShot.h"
#include "game/economy/CurrenciesVault.h"
#include "game/economy/boosters/Boosters.h"
#include "game/foundation/Saver.h"
#include "game/level/flow/WinGameView.h"
#include "game/player/SecondTurretHolder.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiText.h"
#include "tests/e2e/GameLaunch.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace Veltmoor
{
using Platform::Testing::TempDir;
using Testing::Launch;

namespace
{
// A player at `level` (the first booster level is 3) who owns one booster of each kind and `crystals`.
void Saves(const TempDir& saves, int level, int crystals)
{
    // The saves have to be on disk before a Launch is built on the folder, so every test calls
    // this first. Only the level and the crystals vary; the boosters are the same each time.
    Testing::SkipTutorial(saves.Path());
    const Platform::DataFolder folder = *Platform::DataFolder::Open(saves.Path());
    // The JSON is spliced by hand around the number: level 3 gives
    // {"Level":3,"AttemptsOnLevel":0}.
    Saver::WriteEncoded(folder, SaveLoadSettings("Level"),
                        R"({"Level":)" + std::to_string(level) + R"(,"AttemptsOnLevel":0})");
    // Currency type 1 is the crystals: the shop test saves 30 here and reads them back as
    // CurrencyType::Crystals, less what it spent.
    Saver::WriteEncoded(folder, SaveLoadSettings("Currencies"),
                        R"({"Currencies":[{"CurrencyType":1,"Currency":)" + std::to_string(crystals) + "}]}");
    // Boosters are saved by number. Between them the three entries are the second turret, the
    // triple shot and the small cannon, one of each, which the tests below count.
    Saver::WriteEncoded(folder, SaveLoadSettings("Boosters"),
                        R"({"Boosters":[{"BoosterType":3,"Count":1},{"BoosterType":5,"Count":1},)"
                        R"({"BoosterType":7,"Count":1}]})");
}

// A path that finds no object reads as not shown, just like an object that is there but inactive,
// so a false answer does not tell the two apart.
bool Shown(Launch& run, const char* path)
{
    const Platform::GameObject* object = run.Scene().FindByPath(path);
    return object && object->ActiveInHierarchy();
}

// A missing object or one without a UiText gives an empty string, so a wrong path fails the
// comparison in the test instead of dereferencing null.
std::string Text(Launch& run, const std::string& path)
{
    const Platform::GameObject* object = run.Scene().FindByPath(path);
    const auto* text = object ? object->GetComponent<Platform::UiText>() : nullptr;
    return text ? text->Text() : "";
}
} // namespace

TEST(BoostersInGame, OwnedBoostersFireTheirBonusesAtTheStartOfALevelAndTheRowLeavesForPlay)
{
    TempDir saves;
    Saves(saves, 3, 0);
    Launch run(saves.Path());
    Platform::Container& services = *run.Game().Context().Container();
    Boosters& boosters = services.Resolve<Boosters>();
    run.Frames(2);
    // No level has been started yet, so the turret can only have come from start-up.
    EXPECT_NE(services.Resolve<SecondTurretHolder>().SecondTurret(), nullptr) << "spent at start-up";
    EXPECT_EQ(boosters.GetBooster(BonusType::SecondTurret), 0);
    ASSERT_TRUE(Shown(run, Screens::Boosters::RowPath));
    EXPECT_EQ(Text(run, std::string(Screens::Boosters::ButtonPath(BonusType::TripleShot)) + "/Count/Text"),
              "1");
    const std::string turret = Screens::Boosters::ButtonPath(BonusType::SecondTurret);
    // The joined paths are temporaries that live to the end of the whole expression, long enough
    // for Shown to use their c_str pointers.
    EXPECT_TRUE(Shown(run, (turret + "/Plus").c_str()) && !Shown(run, (turret + "/Count").c_str()))
        << "none left: a plus instead of a count";

    // Read before the level starts, so that the check below is on the one cannon the booster adds
    // and not on a fixed total.
    const int cannons = services.Resolve<SmallCannons>().CannonsCount();
    run.CurrentLevel().StartLevel();
    run.Frames(240);
    EXPECT_TRUE(services.Resolve<TripleShot>().IsActive());
    EXPECT_EQ(services.Resolve<SmallCannons>().CannonsCount(), cannons + 1);
    EXPECT_EQ(boosters.GetBooster(BonusType::TripleShot), 0);
    EXPECT_EQ(boosters.GetBooster(BonusType::SmallCannon), 0);
    EXPECT_FALSE(Shown(run, Screens::Boosters::RowPath));

    run.CurrentLevel().CompleteLevel();
    const WinGameView* win = run.Scene().FindObjectOfType<WinGameView>();
    ASSERT_NE(win, nullptr);
    // Stops as soon as the win view waits, or after 900 frames; the assertion that follows tells
    // the two endings apart.
    for (int i = 0; i < 900 && !win->IsWaitingForNextLevel(); ++i)
        run.Frames(1);
    ASSERT_TRUE(win->IsWaitingForNextLevel());
    run.Frames(60);
    EXPECT_TRUE(Shown(run, Screens::Boosters::RowPath)) << "back for the break after a win";
}

TEST(BoostersInGame, TheRowIsBackOnTheStartAreaAfterALoss)
{
    TempDir saves;
    Saves(saves, 3, 0);
    Launch run(saves.Path());
    Level& level = run.CurrentLevel();
    level.StartLevel();
    run.Frames(240);
    // Asserted because the final check would prove nothing if the row had never left.
    ASSERT_FALSE(Shown(run, Screens::Boosters::RowPath));
    level.LoseLevel();
    level.ResetToDefault();
    run.Frames(60);
    EXPECT_TRUE(Shown(run, Screens::Boosters::RowPath));
}

TEST(BoostersInGame, BelowTheFirstBoosterLevelTheRowIsAwayAndNothingButTheTurretIsSpent)
{
    TempDir saves;
    // Level 2 is the last one below the first booster level, so it tests the edge of the rule.
    Saves(saves, 2, 0);
    Launch run(saves.Path());
    Boosters& boosters = run.Game().Context().Container()->Resolve<Boosters>();
    run.Frames(2);
    EXPECT_FALSE(Shown(run, Screens::Boosters::RowPath));
    run.CurrentLevel().StartLevel();
    run.Frames(5);
    EXPECT_EQ(boosters.GetBooster(BonusType::TripleShot), 1);
    EXPECT_EQ(boosters.GetBooster(BonusType::SmallCannon), 1);
    // The turret is spent at start-up whatever the level, while the other two wait for a level
    // that allows boosters.
    EXPECT_EQ(boosters.GetBooster(BonusType::SecondTurret), 0);
}

TEST(BoostersInGame, TheShopShowsTheKindsPacksInOrderAndAPackBoughtIsPaidAndCounted)
{
    TempDir saves;
    Saves(saves, 3, 30);
    Launch run(saves.Path());
    Platform::Container& services = *run.Game().Context().Container();
    run.Frames(2);
    ASSERT_TRUE(run.Press(Screens::Boosters::ButtonPath(BonusType::TripleShot)));
    ASSERT_TRUE(Shown(run, Screens::Boosters::WindowPath));
    EXPECT_EQ(Text(run, std::string(Screens::Boosters::WindowPath) + "/Card/Header"), "Triple Shot");
    for (const auto& [tile, count] : {std::pair{0, "x1"}, std::pair{1, "x3"}, std::pair{2, "x6"}})
        EXPECT_EQ(Text(run, std::string(Screens::Boosters::TilePath(tile)) + "/Count"), count);
    EXPECT_EQ(Text(run, std::string(Screens::Boosters::TilePath(1)) + "/Price/Amount"), "25");

    // The middle pack holds 3 and costs 25: 30 - 25 leaves 5 crystals, and the one already owned
    // makes 1 + 3 = 4.
    ASSERT_TRUE(run.Press(Screens::Boosters::TilePath(1)));
    EXPECT_EQ(services.Resolve<CurrenciesVault>().GetCurrency(CurrencyType::Crystals), 5);
    EXPECT_EQ(services.Resolve<Boosters>().GetBooster(BonusType::TripleShot), 4);
    EXPECT_EQ(Text(run, std::string(Screens::Boosters::ButtonPath(BonusType::TripleShot)) + "/Count/Text"),
              "4");
    // The press itself must still succeed; it is the purchase that does not happen, so the count
    // stays at 4.
    ASSERT_TRUE(run.Press(Screens::Boosters::TilePath(2)));
    EXPECT_EQ(services.Resolve<Boosters>().GetBooster(BonusType::TripleShot), 4) << "5 crystals buy nothing";

    ASSERT_TRUE(run.Press(Screens::Boosters::ClosePath));
    EXPECT_FALSE(Shown(run, Screens::Boosters::WindowPath));
}

} // namespace Veltmoor
