#pragma once
// The "ThirdBoss" template: a spiked ball whose skin spins and whose eyes close when it pauses, a round
// trigger on a kinematic body, three throw points and three shoot points on each side.

namespace Veltmoor
{

namespace Platform
{
class Scene;
class TextureStore;
} // namespace Platform

namespace Templates
{

class ThirdBoss
{
public:
    static constexpr const char* Name = "ThirdBoss";

    /// Registers the template into `scene`; adds its pictures to `textures`, which must outlive the scene.
    static void Register(Platform::Scene& scene, Platform::TextureStore& textures);
};

} // namespace Templates
} // namespace Veltmoor
