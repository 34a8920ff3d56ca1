#pragma once
// The "DarkBlueTurret" template, a blue dome on three wheels that roll with its travel.
namespace Veltmoor
{

namespace Platform
{
class Scene;
class TextureStore;
} // namespace Platform

namespace Templates
{

class DarkBlueTurret
{
public:
    static constexpr const char* Name = "DarkBlueTurret";

    /// Registers the template into `scene`; paints the turret pictures into `textures` (which must
    /// outlive the scene) the first time.
    static void Register(Platform::Scene& scene, Platform::TextureStore& textures);
};

} // namespace Templates
} // namespace Veltmoor
