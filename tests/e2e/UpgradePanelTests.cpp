// The main screen's upgrade panel over the shipped data: its buy button and badge follow the purse and
// the levels, and the dump reports both.
#include "content/StateDump.h"
#include "content/screens/StartArea.h"
#include "content/screens/Upgrades.h"
#include "game/economy/BulletsPerSecond.h"
#include "game/economy/CurrenciesVault.h"
#include "game/economy/UpgradeView.h"
#include "game/economy/UpgradesView.h"
#include "game/presentation/HideBeyondScreen.h"
#include "game/services/Localization.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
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
std::string TextAt(Platform::Scene& scene, const std::string& path)
{
    Platform::GameObject* object = scene.FindByPath(path);
    auto* text = object ? object->GetComponent<Platform::UiText>() : nullptr;
    return text ? text->Text() : "<no text at " + path + ">";
}
} // namespace

TEST(UpgradePanel, TheBuyButtonAndTheMaximumFollowThePurseAndTheLevels)
{
    Platform::Testing::TempDir saves;
    Testing::SkipTutorial(saves.Path()); // a returning player: the start area shows everything
    Launch run(saves.Path());
    Platform::Container& services = *run.Game().Context().Container();
    CurrenciesVault& vault = services.Resolve<CurrenciesVault>();
    UpgradesView* panel = run.Scene().FindObjectOfType<UpgradesView>();
    ASSERT_NE(panel, nullptr);
    const std::string body = std::string(Screens::Upgrades::PanelPath) + "/Body/";
    const std::string price = body + "Buy/Button/Price/Amount";

    // A fresh start: firepower selected at level 1, its first row's price shown, nothing to pay with.
    EXPECT_EQ(TextAt(run.Scene(), body + "Header"), "Firepower");
    EXPECT_EQ(TextAt(run.Scene(), body + "Value"), "100%");
    EXPECT_EQ(TextAt(run.Scene(), price), "100");
    EXPECT_FALSE(panel->BuyButtonAvailable());
    vault.AddCurrency(CurrencyType::Gold, 99);
    EXPECT_FALSE(panel->BuyButtonAvailable());
    vault.AddCurrency(CurrencyType::Gold, 1);
    EXPECT_TRUE(panel->BuyButtonAvailable()) << "the panel follows the purse at once";

    panel->Upgrade();
    EXPECT_EQ(vault.GetCurrency(CurrencyType::Gold), 0);
    EXPECT_EQ(TextAt(run.Scene(), body + "Value"), "110%");
    EXPECT_EQ(TextAt(run.Scene(), price), "136");
    EXPECT_FALSE(panel->BuyButtonAvailable());

    // Every text of the panel follows a change of language at once.
    services.Resolve<Localization>().ChangeLanguage(SystemLanguage::Russian);
    EXPECT_EQ(TextAt(run.Scene(), body + "Header"), "Огневая мощь");
    EXPECT_EQ(TextAt(run.Scene(), body + "Buy/Button/Caption"), "Улучшить");
    services.Resolve<Localization>().ChangeLanguage(SystemLanguage::English);
    EXPECT_EQ(TextAt(run.Scene(), body + "Header"), "Firepower");

    // Offline revenue opens once gold drop has been bought from the panel, at once.
    UpgradeView* goldDrop = panel->UpgradeViews()[2];
    UpgradeView* offline = panel->UpgradeViews()[3];
    EXPECT_FALSE(offline->IsAvailable());
    EXPECT_TRUE(offline->GetParts().lockedIcon->ActiveSelf());
    panel->SelectUpgradeSection(*goldDrop);
    vault.AddCurrency(CurrencyType::Gold, goldDrop->GetPrice());
    panel->Upgrade();
    EXPECT_TRUE(offline->IsAvailable());
    EXPECT_FALSE(offline->GetParts().lockedIcon->ActiveSelf());
    EXPECT_TRUE(offline->GetParts().openedIcon->ActiveSelf());

    // The fire-rate track bought to its last row: the badge replaces the buy button and a press that
    // still reached it would charge nothing.
    UpgradeView* rate = panel->UpgradeViews().front();
    panel->SelectUpgradeSection(*rate);
    BulletsPerSecond& bullets = services.Resolve<BulletsPerSecond>();
    vault.AddCurrency(CurrencyType::Gold, 100'000'000);
    int purchases = 0;
    while (!panel->ShowsMax() && purchases < 100)
    {
        ASSERT_TRUE(panel->BuyButtonAvailable()) << "at level " << bullets.Level();
        panel->Upgrade();
        ++purchases;
    }
    EXPECT_EQ(bullets.Level(), 40);
    EXPECT_EQ(purchases, 39);
    EXPECT_FALSE(panel->BuyButtonAvailable());
    EXPECT_EQ(TextAt(run.Scene(), body + "Max/Label"), "MAX");
    const int gold = vault.GetCurrency(CurrencyType::Gold);
    panel->Upgrade();
    EXPECT_EQ(vault.GetCurrency(CurrencyType::Gold), gold);
    EXPECT_EQ(bullets.Level(), 40);

    const nlohmann::json dump = StateDump::Build(run.Engine(), run.Game());
    EXPECT_EQ(dump["upgrades"]["BulletsPerSecond"], 40);
    EXPECT_EQ(dump["upgrades"]["Firepower"], 2);
    EXPECT_EQ(dump["upgrades"]["GoldDrop"], 2);
    EXPECT_EQ(dump["upgrades"]["OfflineRevenue"], 1);
    EXPECT_EQ(dump["currencies"]["Gold"], gold);
    EXPECT_EQ(dump["currencies"]["Lives"], 0);
}

} // namespace Veltmoor

namespace Veltmoor
{

TEST(UpgradePanel, LeavesTheScreenWhilePlayingAndComesBackAtTheReset)
{
    Platform::Testing::TempDir saves;
    Testing::SkipTutorial(saves.Path()); // a returning player: the start area shows everything
    Launch run(saves.Path());
    UpgradesView* panel = run.Scene().FindObjectOfType<UpgradesView>();
    ASSERT_NE(panel, nullptr);
    auto* show = panel->GetGameObject().GetComponentInParent<HideBeyondScreen>();
    ASSERT_NE(show, nullptr);
    auto* rect = show->GetGameObject().GetComponent<Platform::RectTransform>();
    const float restY = rect->AnchoredPosition().y;

    ASSERT_TRUE(run.Press(Screens::StartArea::TouchPath));
    run.Frames(150); // no finger stays down: the game, and the panel's slide, run in slow motion
    EXPECT_FALSE(show->IsShow());
    EXPECT_LT(rect->AnchoredPosition().y, 0.0f) << "below the screen's bottom edge";
    EXPECT_FALSE(panel->GetGameObject().ActiveInHierarchy()) << "nothing of it is drawn during play";
    EXPECT_EQ(run.Scene().FindByPath(Screens::Upgrades::BuyButtonPath), nullptr);

    run.CurrentLevel().LoseLevel();
    show->ShowIndependent(); // as the lose screen does when it closes
    run.Frames(40);
    EXPECT_TRUE(show->IsShow());
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, restY);
    EXPECT_NE(run.Scene().FindByPath(Screens::Upgrades::BuyButtonPath), nullptr);
}

} // namespace Veltmoor
