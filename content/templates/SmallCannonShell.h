#pragma once
// The "SmallCannonShell" template: a little steel ball with a stub barrel that orbits the turret.

namespace Veltmoor
{

namespace Platform
{
class Scene;
class TextureStore;
} // namespace Platform

namespace Templates
{

class SmallCannonShell
{
public:
    static constexpr const char* Name = "SmallCannonShell";

    /// Registers the template into `scene`; `textures` (the render system's) must outlive the scene.
    static void Register(Platform::Scene& scene, Platform::TextureStore& textures);
};

} // namespace Templates
} // namespace Veltmoor
