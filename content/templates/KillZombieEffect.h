#pragma once
// The "KillZombieEffect" template: the pop of a killed zombie, scaled and given the blobs of its size by the
// kill effects.
namespace Veltmoor
{

namespace Platform
{
class Scene;
class TextureStore;
} // namespace Platform

namespace Templates
{

class KillZombieEffect
{
public:
    static constexpr const char* Name = "KillZombieEffect";

    /// Registers the template into `scene`; `textures` (the render system's) must outlive the scene.
    static void Register(Platform::Scene& scene, Platform::TextureStore& textures);
};

} // namespace Templates
} // namespace Veltmoor
