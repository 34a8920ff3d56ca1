#pragma once
// The skins window: a corner button of the main screen opens tabs of turret, shell and companion-turret
// skins (bought with crystals in a small buy window) and the backgrounds (unlocked by achievements, a
// locked one showing its progress in an info window).
namespace Veltmoor
{

namespace Platform
{
class RectTransform;
class Scene;
} // namespace Platform

namespace Screens
{

class SkinShops
{
public:
    static constexpr const char* CanvasName = "Skins";
    static constexpr const char* SkinTileName = "SkinShopTile";
    static constexpr const char* BackgroundTileName = "BackgroundTile";
    /// Object paths a player (or a test) presses.
    static constexpr const char* OpenPath = "Main Screen/Main Menu/Up Section/Skins Slot/Open";
    static constexpr const char* ClosePath = "Skins/Skins Window/Panel/Close";
    static constexpr const char* BuyPath = "Skins/Buy Window/Panel/Buy";
    static constexpr const char* BuyClosePath = "Skins/Buy Window/Panel/Close";

    /// Registers the tile templates into `scene` (once per run: templates outlive reloads).
    static void Register(Platform::Scene& scene);
    /// Builds the corner button into `section` (it leaves with the menu) and the window over the screen.
    static void Build(Platform::Scene& scene, Platform::RectTransform& section);
};

} // namespace Screens
} // namespace Veltmoor
