// The skins window in the running game: a turret skin bought with crystals is worn at once and again
// after a restart; without enough crystals the buy button does nothing; a locked background shows the
// progress of the achievement that unlocks it.
#include "content/screens/SkinShops.h"
#include "game/cosmetics/SkinShopView.h"
#include "game/cosmetics/SkinsSettings.h"
#include "game/economy/CurrenciesVault.h"
#include "game/enemies/ZombieStackSettings.h"
#include "game/level/LevelSettings.h"
#include "game/player/Turret.h"
#include "game/player/TurretHolder.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiText.h"
#include "tests/e2e/GameLaunch.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Veltmoor
{
using Platform::Testing::TempDir;
using Testing::Launch;

namespace
{
// Ends in a slash so that a page and tile name can be appended directly, as in "Turrets/pink".
const std::string Pages = "Skins/Skins Window/Panel/Pages/";

// Runs a frame of its own, so each call moves the game on by one. With no current turret it
// returns an empty string, which fails the comparison instead of crashing.
std::string TurretName(Launch& run)
{
    run.Frames(1); // the replaced turret goes at the end of a frame
    const Turret* turret = run.Scene().FindObjectOfType<TurretHolder>()->CurrentTurret();
    return turret ? turret->GetGameObject().Name() : "";
}
} // namespace

TEST(SkinShop, ATurretBoughtWithCrystalsIsWornAtOnceAndAfterARestart)
{
    // Shared by both launches and declared outside the block, so the folder outlives the first run
    // and the second can read the skin it left there.
    TempDir saves;
    {
        Launch run(saves.Path());
        CurrenciesVault& vault = run.Game().Context().Container()->Resolve<CurrenciesVault>();
        vault.AddCurrency(CurrencyType::Crystals, 149);
        ASSERT_TRUE(run.Press(Screens::SkinShops::OpenPath));
        ASSERT_TRUE(run.Press(Pages + "Turrets/pink"));
        run.Frames(20);
        // The result of this press is deliberately not asserted: what matters is that the purse
        // and the turret stay as they were, whether or not the button takes the press.
        run.Press(Screens::SkinShops::BuyPath);
        run.Frames(20);
        EXPECT_EQ(vault.GetCurrency(CurrencyType::Crystals), 149) << "one crystal short: nothing is bought";
        EXPECT_EQ(TurretName(run), "YellowTurret");
        // The refused purchase leaves the buy window open, so it is closed before the tile is
        // pressed again.
        ASSERT_TRUE(run.Press(Screens::SkinShops::BuyClosePath));
        run.Frames(20);

        // 149 + 1 = 150 is exactly the price, so the purchase has to leave 0; any other charge
        // would show in the purse.
        vault.AddCurrency(CurrencyType::Crystals, 1);
        ASSERT_TRUE(run.Press(Pages + "Turrets/pink"));
        run.Frames(20);
        ASSERT_TRUE(run.Press(Screens::SkinShops::BuyPath));
        run.Frames(20);
        EXPECT_EQ(vault.GetCurrency(CurrencyType::Crystals), 0);
        EXPECT_EQ(TurretName(run), "PinkTurret");
        EXPECT_FALSE(run.Scene().FindByPath(Pages + "Turrets/pink/Locked")) << "the tile shows it owned";
    }
    Launch again(saves.Path());
    EXPECT_EQ(TurretName(again), "PinkTurret");
}

// The corner marker shows while some skin is affordable: the 100-crystal shell, bought, puts it out.
TEST(SkinShop, TheMarkerShowsWhileASkinIsAffordable)
{
    TempDir saves;
    Launch run(saves.Path());
    CurrenciesVault& vault = run.Game().Context().Container()->Resolve<CurrenciesVault>();
    const std::string marker = std::string(Screens::SkinShops::OpenPath) + "/Marker";
    // One crystal below the threshold, then exactly on it: 99 must keep the marker off and 100
    // must show it, which pins the comparison as "at least the price".
    vault.AddCurrency(CurrencyType::Crystals, 99);
    run.Frames(1);
    EXPECT_FALSE(run.Scene().FindByPath(marker)) << "the cheapest skin costs 100";
    vault.AddCurrency(CurrencyType::Crystals, 1);
    run.Frames(1);
    EXPECT_TRUE(run.Scene().FindByPath(marker));
    ASSERT_TRUE(run.Press(Screens::SkinShops::OpenPath));
    // Shells are on another page than the turrets, which the turret test reaches without choosing
    // a page, so this page is opened before its tile is pressed.
    ASSERT_TRUE(run.Press("Skins/Skins Window/Panel/Shells"));
    ASSERT_TRUE(run.Press(Pages + "Shells/plasma"));
    run.Frames(20);
    ASSERT_TRUE(run.Press(Screens::SkinShops::BuyPath));
    run.Frames(20);
    EXPECT_EQ(vault.GetCurrency(CurrencyType::Crystals), 0);
    EXPECT_TRUE(run.Scene().FindByPath(Pages + "Shells/plasma/Frame")) << "bought and worn";
    // The 100 crystals are spent, so the purse is back at 0 and the marker must go although the
    // player never left the window.
    EXPECT_FALSE(run.Scene().FindByPath(marker)) << "nothing else is affordable";
}

TEST(SkinShop, ALockedBackgroundShowsItsAchievementsProgress)
{
    TempDir saves;
    Launch run(saves.Path());
    ASSERT_TRUE(run.Press(Screens::SkinShops::OpenPath));
    ASSERT_TRUE(run.Press("Skins/Skins Window/Panel/Backgrounds"));
    ASSERT_TRUE(run.Press(Pages + "Backgrounds/dusk_ruins"));
    run.Frames(30);
    const Platform::GameObject* progress = run.Scene().FindByPath("Skins/Background Info/Panel/Progress");
    ASSERT_TRUE(progress) << "the info window did not open";
    // The save folder is new and no level has been played, so the count stands at 0 of the 3
    // needed.
    EXPECT_EQ(progress->GetComponent<Platform::UiText>()->Text(), "0/3");
}

// A background unlocked by an achievement that nothing counts could never be earned.
TEST(SkinShop, EveryBackgroundIsUnlockedByAnAchievementTheGameCounts)
{
    TempDir saves;
    Launch run(saves.Path());
    Platform::Container& services = *run.Game().Context().Container();
    const Skin::SkinsSettings& skins = services.Resolve<Skin::SkinsSettings>();
    const LevelSettings& level = services.Resolve<LevelSettings>();
    const ZombieStackSettings& stack = services.Resolve<ZombieStackSettings>();
    // Holds addresses, so a background passes only if it refers to the very same achievement
    // object as one of these four; another with equal contents would not match.
    const std::set<const Achievements::Achievement*> counted = {
        level.StartLevelAchievement(), level.CompleteLevelAchievement(), stack.KillZombieAchievement(),
        skins.Backgrounds().Achievement()};
    // An unbound achievement would put null in the set, and a background with no unlocker would
    // then be found there and pass the loop below.
    EXPECT_EQ(counted.count(nullptr), 0u) << "a counting achievement is not bound";
    for (const Skin::BackgroundSkinSettings& background : skins.Backgrounds().Skins())
        EXPECT_TRUE(counted.count(background.AchievementUnlocker())) << background.Id();
}

} // namespace Veltmoor
