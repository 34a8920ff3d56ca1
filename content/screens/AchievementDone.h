#pragma once
// The announcement of a completed achievement stage over the win and lose screens: a card that grows in
// with the prize's picture, the stage's words, the counter and a button to close it.
namespace Veltmoor
{

class LoseGameView;
class WinGameView;

namespace Platform
{
class Scene;
}

namespace Screens
{

class AchievementDone
{
public:
    static constexpr const char* CanvasName = "Achievements";
    static constexpr const char* TemplateName = "AchievementDoneView";
    /// What a player (or the bot) presses to close an open announcement.
    static constexpr const char* ClosePath = "Achievements/AchievementDoneView/Window/Close/Button";

    /// Registers the card's template into `scene` (once per run: templates outlive reloads).
    static void Register(Platform::Scene& scene);
    /// Builds the canvas the cards open on and the view that queues them after either end screen.
    static void Build(Platform::Scene& scene, WinGameView& win, LoseGameView& lose);
};

} // namespace Screens
} // namespace Veltmoor
