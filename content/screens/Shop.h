#pragma once
// The shop: a "Shop" button at the main screen's right (mirroring Skins), "+" buttons at the right ends of
// the crystals and lives pills, and the full-screen window with the currency tab: the crystal and life
// packs in a scroll list, each tile showing its content and price, and the privacy policy link.
namespace Veltmoor
{

class MainMenuTween;
class ShopsView;

namespace Platform
{
class RectTransform;
class Scene;
} // namespace Platform

namespace Screens
{

class Shop
{
public:
    static constexpr const char* CanvasName = "Shop";
    /// Object paths a player (or a test) presses.
    static constexpr const char* OpenPath = "Main Screen/Main Menu/Up Section/Shop Slot/Open";
    static constexpr const char* ClosePath = "Shop/Shop Window/Close";
    static constexpr const char* CurrencyTabPath = "Shop/Shop Window/Tabs/Currencies";
    static constexpr const char* PacksPath = "Shop/Shop Window/Sections/Currencies/Packs/Content/";
    static constexpr const char* CrystalsPlusPath = "Currencies/Bar/Crystals/Plus";
    static constexpr const char* LivesPlusPath = "Currencies/Bar/Lives/Plus";
    static constexpr const char* PrivacyPath =
        "Shop/Shop Window/Sections/Currencies/Packs/Content/Privacy/Link";

    /// Builds the button into `section` (it leaves with the menu), the "+" buttons into the crystals and
    /// lives pills of `currencyBar` and the window over the screen. `header` is the menu's slide-in header
    /// the open window sends away. Returns the window, whose opening and closing move the pills.
    static ShopsView& Build(Platform::Scene& scene, Platform::RectTransform& section, MainMenuTween* header,
                            Platform::RectTransform& currencyBar);
};

} // namespace Screens
} // namespace Veltmoor
