#pragma once
// The "BonusBox" template: the gift crate that comes in place of a zombie, with its glow and its shake.

namespace Veltmoor
{

namespace Platform
{
class Scene;
class TextureStore;
} // namespace Platform

namespace Templates
{

class BonusBox
{
public:
    static constexpr const char* Name = "BonusBox";
    static constexpr float Size = 1.1f;

    /// Registers the template into `scene`; `textures` (the render system's) must outlive the scene.
    static void Register(Platform::Scene& scene, Platform::TextureStore& textures);
};

} // namespace Templates
} // namespace Veltmoor
