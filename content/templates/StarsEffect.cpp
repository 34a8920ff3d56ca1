/*
 * Builds the star particles on the object and hands that single system to a ParticleEffect of the
 * Stars type.
 */
#include "content/templates/StarsEffect.h"

#include "content/art/Effects.h"
#include "game/presentation/ParticleEffect.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor::Templates
{

void StarsEffect::Register(Platform::Scene& scene, Platform::TextureStore& textures)
{
    // Effects::Stars needs the store whenever a copy is built, so it is captured by reference and
    // must still exist then.
    scene.RegisterTemplate(Name,
                           [&textures](Platform::GameObject& root)
                           {
                               Platform::ParticleSystem& stars = Effects::Stars(root, textures);
                               root.AddComponent<ParticleEffect>().Configure(ParticleEffectType::Stars,
                                                                             {&stars}, 0.05f);
                           });
}

} // namespace Veltmoor::Templates
