#pragma once
// The "HitZombieEffect" template: the sparks and flare of a shell's hit, pooled by the hit effects.
namespace Veltmoor
{

namespace Platform
{
class Scene;
class TextureStore;
} // namespace Platform

namespace Templates
{

class HitZombieEffect
{
public:
    static constexpr const char* Name = "HitZombieEffect";

    /// Registers the template into `scene`; `textures` (the render system's) must outlive the scene.
    static void Register(Platform::Scene& scene, Platform::TextureStore& textures);
};

} // namespace Templates
} // namespace Veltmoor
