// A new player's tutorial in the game scene: the first level ends (won or lost), the gold is topped up,
// the finger waits for the upgrades to be back on the screen, and the first upgrade bought ends it; the
// stage stays readable after the tutorial's object has gone.
#include "content/screens/LevelEnd.h"
#include "content/screens/Tutorial.h"
#include "game/economy/CurrenciesVault.h"
#include "game/economy/Upgrades.h"
#include "game/level/TutorialProgress.h"
#include "game/level/flow/SecondChance.h"
#include "game/level/flow/Tutorial.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/e2e/GameLaunch.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace Veltmoor
{
namespace
{

using Testing::Launch;

bool FingerShown(Launch& run)
{
    const Platform::GameObject* finger =
        run.Scene().FindByPath("Main Screen/Upgrade Slot/Upgrades/Body/Buy/Button/Tutorial Finger");
    return finger != nullptr;
}

TEST(Tutorial, TheFirstLevelEndsInTheUpgradeStageAndTheFirstUpgradeCompletesIt)
{
    struct Case
    {
        bool win;
        int goldBefore;
        int goldAfter; // the tutorial gives its 200 in full when the purse holds less
    };
    for (const Case& c : {Case{false, 30, 230}, Case{true, 30, 230}, Case{false, 250, 250}})
    {
        SCOPED_TRACE(c.win ? "won" : "lost");
        Platform::Testing::TempDir saves;
        Launch run(saves.Path());
        Platform::Container& services = *run.Game().Context().Container();
        TutorialProgress& progress = services.Resolve<TutorialProgress>();
        CurrenciesVault& vault = services.Resolve<CurrenciesVault>();
        Level& level = run.CurrentLevel();
        ASSERT_EQ(progress.CurrentStage(), TutorialStage::FirstLevel);
        EXPECT_NE(run.Scene().FindByPath(Screens::Tutorial::HintPath), nullptr) << "the first level's hint";

        level.StartLevel();
        vault.AddCurrency(CurrencyType::Gold, c.goldBefore);
        // A death in the first level: no offer, the level is lost at once.
        c.win ? level.CompleteLevel() : services.Resolve<SecondChance>().TryGiveChance();
        EXPECT_EQ(level.LevelState(), c.win ? LevelState::Win : LevelState::Lose);
        EXPECT_EQ(progress.CurrentStage(), TutorialStage::Upgrade);
        EXPECT_EQ(vault.GetCurrency(CurrencyType::Gold), c.goldAfter);
        run.Frames(5);
        EXPECT_FALSE(FingerShown(run)) << "the upgrades are not back on the screen yet";

        // Lost: only once the player has closed the lose screen. Won: once the win screens are over.
        if (!c.win)
            for (int i = 0; i < 1200 && !run.Press(Screens::LevelEnd::TryAgainPath); ++i)
                run.Frames(1);
        for (int i = 0; i < 1200 && !FingerShown(run); ++i)
            run.Frames(1);
        EXPECT_TRUE(FingerShown(run));
        EXPECT_NE(run.Scene().FindByPath("Tutorial Block/Block"), nullptr)
            << "the level waits for the upgrade";

        Upgrades& upgrades = services.Resolve<Upgrades>();
        ASSERT_TRUE(upgrades.Upgrade(UpgradeType::Firepower, 100));
        run.Frames(2);
        EXPECT_EQ(progress.CurrentStage(), TutorialStage::Complete);
        EXPECT_FALSE(FingerShown(run));
        EXPECT_EQ(run.Scene().FindByPath("Tutorial Block/Block"), nullptr);
        EXPECT_EQ(run.Scene().FindObjectOfType<::Veltmoor::Tutorial>(true), nullptr)
            << "the guide removed itself";
        const Platform::DataFolder folder = *Platform::DataFolder::Open(saves.Path());
        EXPECT_EQ(Platform::PreferenceStore(folder).GetString("TutorialStage"), "Complete")
            << "kept for the next run";
    }
}

} // namespace
} // namespace Veltmoor
