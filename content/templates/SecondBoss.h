#pragma once
// The "SecondBoss" template: a wide armoured flyer with one great eye and three gun ports, a box that turns
// solid after the fly-in, three throw points; and "SecondBossPath", its crossing loop.

namespace Veltmoor
{

namespace Platform
{
class Scene;
class TextureStore;
} // namespace Platform

namespace Templates
{

class SecondBoss
{
public:
    static constexpr const char* Name = "SecondBoss";
    static constexpr const char* PathName = "SecondBossPath";

    /// Registers the template into `scene`; adds its pictures to `textures`, which must outlive the scene.
    static void Register(Platform::Scene& scene, Platform::TextureStore& textures);
};

} // namespace Templates
} // namespace Veltmoor
