#pragma once
// The "YellowTurret" template, the default skin: the yellow dome on a tracked base.
namespace Veltmoor
{

namespace Platform
{
class Scene;
class TextureStore;
} // namespace Platform

namespace Templates
{

class YellowTurret
{
public:
    static constexpr const char* Name = "YellowTurret";

    /// Registers the template into `scene`; paints the turret pictures into `textures` (which must
    /// outlive the scene) the first time.
    static void Register(Platform::Scene& scene, Platform::TextureStore& textures);
};

} // namespace Templates
} // namespace Veltmoor
