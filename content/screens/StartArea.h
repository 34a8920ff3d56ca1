#pragma once
// The start area: the whole playfield under the main screen's panels is one touch target, and touching
// it starts the level (the finger that touched then steers the turret).
#include <vector>

namespace Veltmoor
{

class AnimationTween;
class HideBeyondScreen;
class LevelStarterView;

namespace Platform
{
class Scene;
}

namespace Screens
{

class StartArea
{
public:
    static constexpr const char* CanvasName = "Start Area";
    /// The touch target, for scripts and the bot.
    static constexpr const char* TouchPath = "Start Area/Touch";

    /// Builds the area on a canvas under the main screen's, so the panels take their own presses. A start
    /// hides `hide`, shows `show` and slides `panels` away.
    static LevelStarterView& Build(Platform::Scene& scene, std::vector<AnimationTween*> hide,
                                   std::vector<AnimationTween*> show, std::vector<HideBeyondScreen*> panels);
};

} // namespace Screens
} // namespace Veltmoor
