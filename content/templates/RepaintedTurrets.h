#pragma once
// The turret skins that reuse a first turret's build in a colour of their own: "MintTurret" (tracks),
// "CrimsonTurret" (hover pod) and "VioletTurret" (wheels).
namespace Veltmoor
{

namespace Platform
{
class Scene;
class TextureStore;
} // namespace Platform

namespace Templates
{

class RepaintedTurrets
{
public:
    static constexpr const char* Mint = "MintTurret";
    static constexpr const char* Crimson = "CrimsonTurret";
    static constexpr const char* Violet = "VioletTurret";

    /// Registers the three templates into `scene`; paints their domes into `textures` (which must outlive
    /// the scene) the first time.
    static void Register(Platform::Scene& scene, Platform::TextureStore& textures);
};

} // namespace Templates
} // namespace Veltmoor
