#pragma once
// The "BonusPickup" template: a glowing badge that falls from a broken box until the turret takes it.

namespace Veltmoor
{

namespace Platform
{
class Scene;
class TextureStore;
} // namespace Platform

namespace Templates
{

class BonusPickup
{
public:
    static constexpr const char* Name = "BonusPickup";
    static constexpr float Size = 0.95f;

    /// Registers the template into `scene`; `textures` (the render system's) must outlive the scene.
    static void Register(Platform::Scene& scene, Platform::TextureStore& textures);
};

} // namespace Templates
} // namespace Veltmoor
