#pragma once
// The timed reward case on the main screen: the case button at the left under Skins with its countdown,
// and the case templates (the main screen's with "more" for an advertisement, the daily VIP one, the
// boss's crystals) that come on screen as full-screen overlays.
namespace Veltmoor
{

namespace Platform
{
class GameObject;
class RectTransform;
class Scene;
} // namespace Platform

namespace Screens
{

class RewardCase
{
public:
    static constexpr const char* CanvasName = "Reward Case Canvas";
    static constexpr const char* CaseName = "Reward Case";
    static constexpr const char* DailyCaseName = "Daily Case";
    static constexpr const char* BossCaseName = "Boss Case";
    static constexpr const char* OpenPath =
        "Main Screen/Main Menu/Up Section/Reward Case Slot/Reward Case Button/Open";
    /// Inside a case on screen: the case (tapped to open it) and the lower buttons.
    static constexpr const char* CasePath = "Reward Case Canvas/Reward Case/Case";
    static constexpr const char* ClosePath = "Reward Case Canvas/Reward Case/Buttons/Close";
    static constexpr const char* MorePath = "Reward Case Canvas/Reward Case/Buttons/More";
    static constexpr const char* DailyCasePath = "Reward Case Canvas/Daily Case/Case";
    static constexpr const char* DailyClosePath = "Reward Case Canvas/Daily Case/Buttons/Close";
    static constexpr const char* BossCasePath = "Reward Case Canvas/Boss Case/Case";
    static constexpr const char* BossClosePath = "Reward Case Canvas/Boss Case/Buttons/Close";

    /// Registers both case templates; their pictures are painted on first use.
    static void Register(Platform::Scene& scene);
    /// The button in `section` (the menu's top section, which leaves during play) and the overlay the
    /// cases come on, which the VIP button's cases share; returns that overlay.
    static Platform::RectTransform& Build(Platform::Scene& scene, Platform::RectTransform& section);
};

} // namespace Screens
} // namespace Veltmoor
