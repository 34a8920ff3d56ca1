#pragma once
// The offer of pay for time away: over a dimmed main screen a card welcomes the player back with the
// gold earned meanwhile, a button that takes it and one that doubles it for an advertisement. The card is
// a template made anew for each offer; the timer that makes the offers sits beside its canvas.
namespace Veltmoor
{

class OfflineTimer;

namespace Platform
{
class Scene;
}

namespace Screens
{

class OfflineRevenue
{
public:
    static constexpr const char* CanvasName = "Offline Revenue";
    static constexpr const char* TemplateName = "OfflineRevenueInfo";
    /// Object paths a player (or the bot) presses while a card is shown.
    static constexpr const char* TakePath = "Offline Revenue/OfflineRevenueInfo/Card/Take/Button";
    static constexpr const char* DoublePath = "Offline Revenue/OfflineRevenueInfo/Card/Double/Button";
    static constexpr const char* AmountPath = "Offline Revenue/OfflineRevenueInfo/Card/Amount/Text";

    /// Registers the card's template into `scene` (once per run: templates outlive reloads).
    static void Register(Platform::Scene& scene);
    /// Builds the timer, the canvas the cards open on (above the main screen) and the view between them.
    static OfflineTimer& Build(Platform::Scene& scene);
};

} // namespace Screens
} // namespace Veltmoor
