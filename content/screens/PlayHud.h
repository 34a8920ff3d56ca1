#pragma once
// The widgets shown while a level is played, at the top of the screen under the currency pills: the level
// progress (the level played and the next in two badges, the bar between them and the percentage under
// it) and the score. Both wait above the screen until play begins; the end screens drop them into the
// middle, where the percentage, the best score and their backing cards fade in.
namespace Veltmoor
{

class LevelProgressTween;
class ScoreCounterTween;

namespace Platform
{
class CanvasGroup;
class GameObject;
class RectTransform;
class Scene;
class Transform;
class UiImage;
class UiText;
} // namespace Platform

namespace Screens
{

class PlayHud
{
public:
    static constexpr const char* CanvasName = "Play Hud";
    /// Each widget sits in a holder this far below the top centre. The end screens drop both widgets to
    /// fixed anchored heights; these holders put the score above the progress there, clear of the main
    /// menu's top section and of the upgrade panel.
    static constexpr float ProgressSlotY = -400, ScoreSlotY = -225;
    /// Where the widgets wait, above the screen, while no level is played (anchored in their holders).
    static constexpr float ProgressParkedY = 700, ScoreParkedY = 400;
    /// The score box holds only the number in play; on the lose screen it grows to show the best score
    /// under it.
    static constexpr float ScoreHeight = 104, ScoreLoseHeight = 150;

    struct Widgets
    {
        LevelProgressTween* levelProgress;
        ScoreCounterTween* scoreCounter;
        Platform::RectTransform* levelProgressRect;
        Platform::RectTransform* scoreRect;
        Platform::Transform* progressBar;
        Platform::UiText* progressPercent;
        Platform::UiText* score;
        Platform::UiText* bestScore;
        Platform::UiImage* progressLoseBackground;
        Platform::UiImage* scoreLoseBackground;
        Platform::UiImage* winBackground;
        Platform::GameObject* levelCompleted;
        Platform::CanvasGroup* levelCompletedCanvasGroup;
    };

    /// Builds the HUD on a canvas of its own in the game scene being built; its progress view also
    /// fills `levelOnMainScreen` (may be nullptr), the level number of the main menu.
    static Widgets Build(Platform::Scene& scene, Platform::UiText* levelOnMainScreen);
};

} // namespace Screens
} // namespace Veltmoor
