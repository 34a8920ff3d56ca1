#pragma once
// The "ShootFlashEffect" template: the muzzle flash of a volley, shown at the muzzle in the turret's flash
// picture.
namespace Veltmoor
{

namespace Platform
{
class Scene;
class TextureStore;
} // namespace Platform

namespace Templates
{

class ShootFlashEffect
{
public:
    static constexpr const char* Name = "ShootFlashEffect";

    /// Registers the template into `scene`; `textures` (the render system's) must outlive the scene.
    static void Register(Platform::Scene& scene, Platform::TextureStore& textures);
};

} // namespace Templates
} // namespace Veltmoor
