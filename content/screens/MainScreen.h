#pragma once
// The main screen's canvas with the main menu's sections, the currency panels and the upgrade panel, the
// play HUD on a canvas of its own, and the confetti for a won level.
namespace Veltmoor
{

class LevelProgressTween;
class MainMenuTween;
class ScoreCounterTween;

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
    /// The widgets that the start area and play move in and out.
    struct Widgets
    {
        MainMenuTween* mainMenu;
        LevelProgressTween* levelProgress;
        ScoreCounterTween* scoreCounter;
        Platform::RectTransform* scoreRect;
    };

    static Widgets Build(Platform::Scene& scene);
};

} // namespace Screens
} // namespace Veltmoor
