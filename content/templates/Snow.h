#pragma once
// The "Snow" template: soft flakes drifting down over the whole width while a blizzard lasts.

namespace Veltmoor
{

namespace Platform
{
class Scene;
class TextureStore;
} // namespace Platform

namespace Templates
{

class Snow
{
public:
    static constexpr const char* Name = "Snow";

    /// Registers the template into `scene`; `textures` (the render system's) must outlive the scene.
    static void Register(Platform::Scene& scene, Platform::TextureStore& textures);
};

} // namespace Templates
} // namespace Veltmoor
