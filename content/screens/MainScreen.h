#pragma once
// The main screen's canvas with the main menu's sections, the currency panels and the upgrade panel, the
// play HUD on a canvas of its own, and the confetti for a won level.
#include "content/screens/PlayHud.h"

namespace Veltmoor
{

class CurrenciesTween;
class GoldHolderView;
class HideBeyondScreen;
class MainMenuTween;

namespace Platform
{
class RectTransform;
class Scene;
} // namespace Platform

namespace Screens
{

class MainScreen
{
public:
    /// The widgets that the level screens move in and out.
    struct Widgets
    {
        MainMenuTween* mainMenu;
        HideBeyondScreen* upgrades;
        GoldHolderView* gold;
        PlayHud::Widgets hud;
        Platform::RectTransform* menuUpSection; // the menu's top section, which leaves during play
        // The currency pills' moves per screen state; the shop window hands it its opening and closing
        // with ConnectShop(shops.OnOpened(), shops.OnClosed()).
        CurrenciesTween* currencies;
    };

    static Widgets Build(Platform::Scene& scene);
};

} // namespace Screens
} // namespace Veltmoor
