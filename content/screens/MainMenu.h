#pragma once
// The main menu's sections over the start area: at the top the game's name and the level to be played,
// in the middle a slider track with a finger sweeping it and the call to slide to play. Both leave when
// play begins (MainMenuTween) and come back when the level is reset.
namespace Veltmoor
{

class MainMenuTween;

namespace Platform
{
class RectTransform;
class Scene;
class UiText;
} // namespace Platform

namespace Screens
{

class MainMenu
{
public:
    struct Widgets
    {
        MainMenuTween* tween;
        /// Filled by the level progress view.
        Platform::UiText* levelOnMainScreen;
        /// The top section, which leaves with the menu; corner buttons of the main screen go in it.
        Platform::RectTransform* upSection;
    };

    /// Builds the sections into `canvas` (a screen canvas of the game scene being built).
    static Widgets Build(Platform::Scene& scene, Platform::RectTransform& canvas);
};

} // namespace Screens
} // namespace Veltmoor
