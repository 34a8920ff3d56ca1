#pragma once
// The roulette panel of the win sequence: the level's gold on a coin and the drawn multiplier, on a
// rounded panel under the level-completed banner (the space the upgrade panel takes only after the
// sequence). It slides in from the left and out to the right on its own canvas.
namespace Veltmoor
{

class RouletteView;
class WinGameView;

namespace Platform
{
class Scene;
}

namespace Screens
{

class RoulettePanel
{
public:
    static constexpr const char* CanvasName = "Roulette";
    /// The texts the panel writes, for tests and scripts.
    static constexpr const char* GoldPath = "Roulette/Slide/Panel/Gold";
    static constexpr const char* MultiplierPath = "Roulette/Slide/Panel/Multiplier";

    /// Builds the panel, hidden until the win sequence shows it, and hooks it into `win`.
    static RouletteView& Build(Platform::Scene& scene, WinGameView& win);
};

} // namespace Screens
} // namespace Veltmoor
