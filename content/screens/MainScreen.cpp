#include "content/screens/MainScreen.h"

#include "content/screens/Currencies.h"
#include "content/screens/GoldCounter.h"
#include "content/screens/LanguageSwitch.h"
#include "content/screens/MainMenu.h"
#include "content/screens/PlayHud.h"
#include "content/screens/RewardCase.h"
#include "content/screens/SkinShops.h"
#include "content/screens/Upgrades.h"
#include "content/screens/Vip.h"
#include "content/screens/WinConfetti.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFactory.h"

namespace Veltmoor::Screens
{

MainScreen::Widgets MainScreen::Build(Platform::Scene& scene)
{
    Platform::UiFactory ui(scene);
    Platform::RectTransform& canvas = ui.OverlayCanvas(Upgrades::CanvasName, 10).GetRectTransform();
    // First, so the panels stand over the menu's sections.
    const MainMenu::Widgets menu = MainMenu::Build(scene, canvas);
    CurrenciesVaultView& purse = Currencies::Build(scene, canvas);
    HideBeyondScreen& upgrades = Upgrades::Build(scene, canvas);
    LanguageSwitch::Build(scene, *menu.upSection);
    SkinShops::Build(scene, *menu.upSection);
    Vip::Build(scene, *menu.upSection, RewardCase::Build(scene, *menu.upSection));
    GoldHolderView& gold = GoldCounter::Build(scene, &purse);
    const PlayHud::Widgets hud = PlayHud::Build(scene, menu.levelOnMainScreen);
    WinConfetti::Build(scene);
    return {menu.tween, &upgrades, &gold, hud, menu.upSection};
}

} // namespace Veltmoor::Screens
