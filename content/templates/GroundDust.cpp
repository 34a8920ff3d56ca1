#include "content/templates/GroundDust.h"

#include "content/art/Effects.h"
#include "game/foundation/ParticlesDestroyer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor::Templates
{

using namespace Platform;

void GroundDust::Register(Scene& scene, TextureStore& textures)
{
    scene.RegisterTemplate(Name,
                           [&textures](GameObject& root)
                           {
                               Effects::Dust(root, textures).Play();
                               // The puff lasts about half a second; the rest is margin for the last grain.
                               root.AddComponent<ParticlesDestroyer>(0.6f, 0.2f);
                           });
}

} // namespace Veltmoor::Templates
