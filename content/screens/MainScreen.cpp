#include "content/screens/MainScreen.h"

#include "content/screens/Currencies.h"
#include "content/screens/GoldCounter.h"
#include "content/screens/LanguageSwitch.h"
#include "content/screens/MainMenu.h"
#include "content/screens/PlayHud.h"
#include "content/screens/Shop.h"
#include "content/screens/SkinShops.h"
#include "content/screens/Upgrades.h"
#include "content/screens/WinConfetti.h"
#include "game/economy/CurrenciesVaultView.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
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
    Shop::Build(scene, *menu.upSection, menu.tween, Platform::RectTransform::Of(purse.GetGameObject()));
    GoldHolderView& gold = GoldCounter::Build(scene, &purse);
    const PlayHud::Widgets hud = PlayHud::Build(scene, menu.levelOnMainScreen);
    WinConfetti::Build(scene);
    return {menu.tween, &upgrades, &gold, hud, menu.upSection};
}

} // namespace Veltmoor::Screens
