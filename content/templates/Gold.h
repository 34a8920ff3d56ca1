#pragma once
// The "Gold" template: a coin on the pickups' layer, a small bouncy dynamic body with a solid disc that
// meets the ground and the walls and a wider trigger that meets the turret, the coin's sprite and a glow
// behind it. Copies wait in the coin pool; the coin textures are added with it.
namespace Veltmoor
{

namespace Platform
{
class Scene;
class TextureStore;
} // namespace Platform

namespace Templates
{

class Gold
{
public:
    static constexpr const char* Name = "Gold";

    /// Registers the template into `scene`; `textures` (the render system's) must outlive the scene.
    static void Register(Platform::Scene& scene, Platform::TextureStore& textures);
};

} // namespace Templates
} // namespace Veltmoor
