#pragma once
// The pause button, which slides in at the top right while a level is played, and the pause panel over
// the frozen game: dimmed, with its title and a call to touch anywhere to go on.
namespace Veltmoor
{

class PauseTween;

namespace Platform
{
class Scene;
}

namespace Screens
{

class Pause
{
public:
    static constexpr const char* CanvasName = "Pause";
    static constexpr const char* ButtonPath = "Pause/Pause Button";
    static constexpr const char* PanelPath = "Pause/Panel";

    /// Builds both on a canvas of their own; gives the button's tween for the lose screen to hide.
    static PauseTween& Build(Platform::Scene& scene);
};

} // namespace Screens
} // namespace Veltmoor
