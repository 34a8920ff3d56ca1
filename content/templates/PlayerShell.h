#pragma once
// The "PlayerShell" template: the core sprite with its box trigger on the shells' layer, and the glow
// drawn as light around it. Copies wait in the shells' pool.
namespace Veltmoor
{

namespace Platform
{
class Scene;
class TextureStore;
} // namespace Platform

namespace Templates
{

class PlayerShell
{
public:
    static constexpr const char* Name = "PlayerShell";

    /// Registers the template into `scene`; `textures` (the render system's) must outlive the scene.
    static void Register(Platform::Scene& scene, Platform::TextureStore& textures);
};

} // namespace Templates
} // namespace Veltmoor
