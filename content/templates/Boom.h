#pragma once
// The "Boom" template: the explosion placed on each zombie of a stack cleared with effect. It fires as it
// wakes and removes itself once played out.

namespace Veltmoor
{

namespace Platform
{
class Scene;
class TextureStore;
} // namespace Platform

namespace Templates
{

class Boom
{
public:
    static constexpr const char* Name = "Boom";

    /// Registers the template into `scene`; `textures` (the render system's) must outlive the scene.
    static void Register(Platform::Scene& scene, Platform::TextureStore& textures);
};

} // namespace Templates
} // namespace Veltmoor
