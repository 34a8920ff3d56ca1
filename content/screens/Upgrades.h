#pragma once
// The upgrade panel of the main screen: four track tabs over a rounded panel at the bottom, above the
// turret's ground, with the selected track's title, value and buy button (or its maximum badge). It
// slides away while a level is played and back when the level ends.
namespace Veltmoor
{

class HideBeyondScreen;

namespace Platform
{
class RectTransform;
class Scene;
} // namespace Platform

namespace Screens
{

class Upgrades
{
public:
    /// Object paths a player (or the bot) presses: the tabs "<PanelPath>/Tabs/<Track>" (BulletsPerSecond,
    /// Firepower, GoldDrop, OfflineRevenue) and the buy button.
    static constexpr const char* CanvasName = "Main Screen";
    static constexpr const char* PanelPath = "Main Screen/Upgrade Slot/Upgrades";
    static constexpr const char* BuyButtonPath = "Main Screen/Upgrade Slot/Upgrades/Body/Buy/Button";

    /// Builds the panel into `canvas` (a screen canvas of the game scene being built); gives the panel's
    /// slide, which the level screens drive.
    static HideBeyondScreen& Build(Platform::Scene& scene, Platform::RectTransform& canvas);
};

} // namespace Screens
} // namespace Veltmoor
