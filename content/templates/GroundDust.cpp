#include "content/templates/GroundDust.h"

#include "content/art/Effects.h"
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
                               // Stopped: the ground keeps a few and plays one where a body lands.
                               Effects::Dust(root, textures);
                           });
}

} // namespace Veltmoor::Templates
