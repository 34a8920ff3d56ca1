#pragma once
// The "Zombie" template: a six-bone ragdoll (pelvis as the centre, torso, head, two arms, legs) joined by
// limited hinges, every bone a kinematic "Dead Zone" body until launched, dressed in the Size1 skin (a
// size's data re-skins it), with the ragdoll zone, the appear trigger and the shadow riding on the pelvis.
#include <string>

namespace Veltmoor
{

namespace Platform
{
class Scene;
class TextureStore;
} // namespace Platform

namespace Templates
{

class Zombie
{
public:
    static constexpr const char* Name = "Zombie";

    /// Registers the template into `scene`; adds the four size skins and the shadow to `textures` (which
    /// must outlive the scene), so a size table can find its skins by name.
    static void Register(Platform::Scene& scene, Platform::TextureStore& textures);
    /// The skin texture name of size `size` (0..3), as ZombieTypesSettings names it.
    static std::string SkinName(int size);
};

} // namespace Templates
} // namespace Veltmoor
