#pragma once
// Confetti for a won level: two party-popper bursts from the lower corners of the screen, in the game's
// bright colours, over every other canvas, with their own sound.
namespace Veltmoor
{

namespace Platform
{
class Scene;
}

namespace Screens
{

class WinConfetti
{
public:
    static constexpr const char* CanvasName = "Confetti";
    static constexpr const char* ClipName = "confetti";

    /// Builds the bursts on a canvas of their own in the game scene being built.
    static void Build(Platform::Scene& scene);
};

} // namespace Screens
} // namespace Veltmoor
