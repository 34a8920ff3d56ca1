#pragma once
// The widgets shown while a level is played, at the top of the screen under the currency pills: the level
// progress (the level played and the next in two badges, the bar between them and the percentage under
// it) and the score with the best score. Both wait above the screen until play begins.
namespace Veltmoor
{

class LevelProgressTween;
class ScoreCounterTween;

namespace Platform
{
class RectTransform;
class Scene;
class UiText;
} // namespace Platform

namespace Screens
{

class PlayHud
{
public:
    static constexpr const char* CanvasName = "Play Hud";
    /// Where the score waits while no level is played (reference units from the top centre).
    static constexpr float ParkedY = 400;

    struct Widgets
    {
        LevelProgressTween* levelProgress;
        ScoreCounterTween* scoreCounter;
        Platform::RectTransform* scoreRect;
    };

    /// Builds the HUD on a canvas of its own in the game scene being built; its progress view also
    /// fills `levelOnMainScreen` (may be nullptr), the level number of the main menu.
    static Widgets Build(Platform::Scene& scene, Platform::UiText* levelOnMainScreen);
};

} // namespace Screens
} // namespace Veltmoor
