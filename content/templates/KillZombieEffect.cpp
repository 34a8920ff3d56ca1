/*
 * Builds a zombie's death burst from two particle layers, recolours them and hands them to a
 * ParticleEffect as the KillZombie type. The layers come from Effects::KillBurst, and their
 * colours are replaced before Configure receives them. The texture store is captured by reference,
 * so it has to be alive when the builder runs.
 */
#include "content/templates/KillZombieEffect.h"

#include "content/art/Effects.h"
#include "game/presentation/ParticleEffect.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor::Templates
{

void KillZombieEffect::Register(Platform::Scene& scene, Platform::TextureStore& textures)
{
    scene.RegisterTemplate(Name,
                           [&textures](Platform::GameObject& root)
                           {
                               const TwoLayerEffect kill = Effects::KillBurst(root, textures, 0);
                               // Neutral tints: the blobs take their skin from the texture of the size.
                               kill.bits->startColors = {Platform::Color::White(),
                                                         Platform::Color::White().Shade(0.85f),
                                                         Platform::Color::White().Shade(1.1f)};
                               // Only startColorB is replaced; the glow's other start settings
                               // stay as KillBurst left them.
                               kill.glow->startColorB = Platform::Color::White();
                               root.AddComponent<ParticleEffect>().Configure(ParticleEffectType::KillZombie,
                                                                             {kill.bits, kill.glow}, 0.05f);
                           });
}

} // namespace Veltmoor::Templates
