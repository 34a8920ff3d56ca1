/*
 * Builds an explosion of two particle layers that starts by itself and is removed after a computed
 * time. The builder takes both layers from Effects::Boom, sets them to play on waking, then
 * derives the lifetime for ParticlesDestroyer from their settings. The texture store is held by
 * reference, so it has to be alive whenever the builder runs.
 */
#include "content/templates/Boom.h"

#include "content/art/Effects.h"
#include "game/foundation/ParticlesDestroyer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <algorithm>

namespace Veltmoor::Templates
{

void Boom::Register(Platform::Scene& scene, Platform::TextureStore& textures)
{
    scene.RegisterTemplate(Name,
                           [&textures](Platform::GameObject& root)
                           {
                               const TwoLayerEffect boom = Effects::Boom(root, textures);
                               // A placed explosion has nothing to wait for: it goes off as it wakes.
                               boom.glow->playOnAwake = true;
                               boom.bits->playOnAwake = true;
                               // A particle can be born at the end of duration and live
                               // startLifetime.max more, so the longer layer decides: layers of
                               // 0.2 + 0.5 and 0.1 + 0.9 seconds would give 1.0.
                               const float lifetime =
                                   std::max(boom.glow->duration + boom.glow->startLifetime.max,
                                            boom.bits->duration + boom.bits->startLifetime.max);
                               root.AddComponent<ParticlesDestroyer>(lifetime, 0.1f);
                           });
}

} // namespace Veltmoor::Templates
