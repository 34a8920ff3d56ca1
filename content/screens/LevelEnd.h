#pragma once
// The screens at the end of a level. Both drop the play widgets into the middle of the screen with the
// shared animation. A win lights the level-completed banner, brings the menu and the upgrades back and
// waits for a touch anywhere to start the next level; a loss shows the percentage and the best score
// and a button that goes back to the start area under the black screen.
#include "content/screens/MainScreen.h"

namespace Veltmoor
{

class ISmallCannonsReward;
class LevelBlackscreenView;
class LoseGameView;
class PlayWinElementsTween;
class WinGameView;

namespace Platform
{
class Scene;
}

namespace Screens
{

class LevelEnd
{
public:
    static constexpr const char* CanvasName = "Level End";
    static constexpr const char* TouchCanvasName = "Next Level Touch";
    /// Object paths a player (or the bot) presses.
    static constexpr const char* NextLevelPath = "Next Level Touch/Touch";
    static constexpr const char* TryAgainPath = "Level End/Lose Menu/Try Again/Button";

    struct Views
    {
        WinGameView* win;
        LoseGameView* lose;
    };

    /// `smallCannons` is the win's small-cannon reward window (may be null: the step passes on).
    static Views Build(Platform::Scene& scene, const MainScreen::Widgets& widgets,
                       PlayWinElementsTween& playElements, LevelBlackscreenView& blackScreen,
                       ISmallCannonsReward* smallCannons);
};

} // namespace Screens
} // namespace Veltmoor
