/*
 * Puts the main screen together by calling the builders of its parts in order and passing the
 * widgets of one to the next. The menu comes first because its top section is the parent for the
 * language switch, shops, VIP and reward case. The purse precedes the shop and gold counter, which
 * need its view or tween. What comes back is the set of parts that the level screens move.
 */
#include "content/screens/MainScreen.h"

#include "content/screens/Boosters.h"
#include "content/screens/Currencies.h"
#include "content/screens/GoldCounter.h"
#include "content/screens/LanguageSwitch.h"
#include "content/screens/MainMenu.h"
#include "content/screens/PlayHud.h"
#include "content/screens/RewardCase.h"
#include "content/screens/Shop.h"
#include "content/screens/SkinShops.h"
#include "content/screens/Upgrades.h"
#include "content/screens/Vip.h"
#include "content/screens/WinConfetti.h"
#include "game/economy/CurrenciesVaultView.h"
#include "game/level/flow/CurrenciesTween.h"
#include "game/store/ShopsView.h"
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
    const Currencies::Widgets purse = Currencies::Build(scene);
    HideBeyondScreen& upgrades = Upgrades::Build(scene, canvas);
    LanguageSwitch::Build(scene, *menu.upSection);
    SkinShops::Build(scene, *menu.upSection);
    Boosters::Build(scene, canvas);
    // The shop gets the rectangle of the pills' own object, so it works with the same pills and
    // not a copy.
    Platform::RectTransform& pills = Platform::RectTransform::Of(purse.view->GetGameObject());
    ShopsView& shops = Shop::Build(scene, *menu.upSection, menu.tween, pills);
    // Can only be joined here, once both the purse and the shop exist.
    purse.tween->ConnectShop(shops.OnOpened(), shops.OnClosed());
    Vip::Build(scene, *menu.upSection, RewardCase::Build(scene, *menu.upSection));
    GoldHolderView& gold = GoldCounter::Build(scene, purse.view, purse.tween);
    const PlayHud::Widgets hud = PlayHud::Build(scene, menu.levelOnMainScreen);
    WinConfetti::Build(scene);
    return {menu.tween, &upgrades, &gold, hud, menu.upSection, purse.tween};
}

} // namespace Veltmoor::Screens
