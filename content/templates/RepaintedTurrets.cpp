/*
 * Registers three recoloured turrets by giving the yellow, pink and dark blue turrets'
 * RegisterRepainted a new template name and body colour.
 */
#include "content/templates/RepaintedTurrets.h"

#include "content/art/SkinLooks.h"
#include "content/templates/DarkBlueTurret.h"
#include "content/templates/PinkTurret.h"
#include "content/templates/YellowTurret.h"

namespace Veltmoor::Templates
{

void RepaintedTurrets::Register(Platform::Scene& scene, Platform::TextureStore& textures)
{
    YellowTurret::RegisterRepainted(scene, textures, Mint, SkinLooks::MintBody);
    // The name also labels the painted body picture, so it must stay unique.
    PinkTurret::RegisterRepainted(scene, textures, Crimson, SkinLooks::CrimsonBody);
    DarkBlueTurret::RegisterRepainted(scene, textures, Violet, SkinLooks::VioletBody);
}

} // namespace Veltmoor::Templates
