#pragma once
// The "FirstBoss" template: a horned skull-head with two guns below its grin, a trigger box on a kinematic
// body, two throw points; and "FirstBossPath", its show point and the loop it travels.

namespace Veltmoor
{

namespace Platform
{
class Scene;
class TextureStore;
} // namespace Platform

namespace Templates
{

class FirstBoss
{
public:
    static constexpr const char* Name = "FirstBoss";
    static constexpr const char* PathName = "FirstBossPath";

    /// Registers the template into `scene`; adds its pictures to `textures`, which must outlive the scene.
    static void Register(Platform::Scene& scene, Platform::TextureStore& textures);
};

} // namespace Templates
} // namespace Veltmoor
