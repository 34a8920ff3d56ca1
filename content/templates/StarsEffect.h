#pragma once
// The "StarsEffect" template: the stars over a bought upgrade or a won cannon, tinted by the view.
namespace Veltmoor
{

namespace Platform
{
class Scene;
class TextureStore;
} // namespace Platform

namespace Templates
{

class StarsEffect
{
public:
    static constexpr const char* Name = "StarsEffect";

    /// Registers the template into `scene`; `textures` (the render system's) must outlive the scene.
    static void Register(Platform::Scene& scene, Platform::TextureStore& textures);
};

} // namespace Templates
} // namespace Veltmoor
