/*
 * Builds the two particle layers of a muzzle flash on the object and puts them under one
 * ParticleEffect of the ShootFlash type.
 */
#include "content/templates/ShootFlashEffect.h"

#include "content/art/Effects.h"
#include "game/presentation/ParticleEffect.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor::Templates
{

void ShootFlashEffect::Register(Platform::Scene& scene, Platform::TextureStore& textures)
{
    // The layers are made during the build, so the builder keeps a reference to the store instead
    // of ready picture ids.
    scene.RegisterTemplate(Name,
                           [&textures](Platform::GameObject& root)
                           {
                               const TwoLayerEffect flash = Effects::MuzzleFlash(root, textures);
                               root.AddComponent<ParticleEffect>().Configure(ParticleEffectType::ShootFlash,
                                                                             {flash.bits, flash.glow}, 0.02f);
                           });
}

} // namespace Veltmoor::Templates
