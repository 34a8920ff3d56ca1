#pragma once
// The "HealthBar" template: a zombie's bar for the world canvas, a rounded red pill in a dark track with
// the health in bold numbers on it. Its units are the canvas's (a hundredth of a world unit).
namespace Veltmoor
{

namespace Platform
{
class Scene;
}

namespace Templates
{

class HealthBar
{
public:
    static constexpr const char* Name = "HealthBar";
    /// World units per canvas unit of the canvas the bars live on.
    static constexpr float CanvasScale = 0.01f;

    static void Register(Platform::Scene& scene);
};

} // namespace Templates
} // namespace Veltmoor
