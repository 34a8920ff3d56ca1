#pragma once
// The "Companion" template: the companion turret's own object, with its ground shadow; the turret of the
// player's skin is built inside it.

namespace Veltmoor
{

namespace Platform
{
class Scene;
class TextureStore;
} // namespace Platform

namespace Templates
{

class Companion
{
public:
    static constexpr const char* Name = "Companion";

    /// Registers the template into `scene`; `textures` (the render system's) must outlive the scene.
    static void Register(Platform::Scene& scene, Platform::TextureStore& textures);
};

} // namespace Templates
} // namespace Veltmoor
