#pragma once
// The "BossShell" template: a pink-red glowing ball on the boss shells' layer, a trigger on a light body
// without gravity that the third boss pushes.

namespace Veltmoor
{

namespace Platform
{
class Scene;
class TextureStore;
} // namespace Platform

namespace Templates
{

class BossShell
{
public:
    static constexpr const char* Name = "BossShell";

    /// Registers the template into `scene`; adds its pictures to `textures`, which must outlive the scene.
    static void Register(Platform::Scene& scene, Platform::TextureStore& textures);
};

} // namespace Templates
} // namespace Veltmoor
