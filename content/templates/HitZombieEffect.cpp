/*
 * Builds a shell hit from two particle layers and hands them to a ParticleEffect as the HitZombie
 * type. Effects::Hit creates the layers, so it runs before Configure, which takes them in a set
 * order. The store is captured by reference and used when the builder runs.
 */
#include "content/templates/HitZombieEffect.h"

#include "content/art/Effects.h"
#include "game/presentation/ParticleEffect.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor::Templates
{

void HitZombieEffect::Register(Platform::Scene& scene, Platform::TextureStore& textures)
{
    scene.RegisterTemplate(Name,
                           [&textures](Platform::GameObject& root)
                           {
                               const TwoLayerEffect hit = Effects::Hit(root, textures);
                               // The sparks first: they take the hit texture of the shell.
                               root.AddComponent<ParticleEffect>().Configure(ParticleEffectType::HitZombie,
                                                                             {hit.bits, hit.glow}, 0.05f);
                           });
}

} // namespace Veltmoor::Templates
