/*
 * Builds the third boss: a skin with an open and a closed picture, a physics body, a round
 * trigger, and the points it throws and shoots from. The boss component is added first and then
 * filled in two steps, SetParts for what it shares with the second boss and SetThirdParts for its
 * side volleys, its spinning skin and its two pictures. Sizes derive from BossLook::ThirdRadius.
 */
#include "content/templates/ThirdBoss.h"

#include "content/art/BossLook.h"
#include "content/templates/BossBody.h"
#include "game/enemies/ThirdBoss.h"
#include "platform/physics/CircleCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor::Templates
{

using namespace Platform;

void ThirdBoss::Register(Scene& scene, TextureStore& textures)
{
    // Both pictures are added once, at registration; every boss built later shares the two ids.
    const TextureId open = textures.Add(BossLook::Third(true), "boss_third_open");
    const TextureId closed = textures.Add(BossLook::Third(false), "boss_third_closed");
    scene.RegisterTemplate(Name,
                           [open, closed](GameObject& root)
                           {
                               constexpr float r = BossLook::ThirdRadius;
                               auto& boss = root.AddComponent<::Veltmoor::ThirdBoss>();
                               // The skin is 2.5 * r wide and so reaches 1.25 * r from the centre,
                               // a quarter of the radius beyond the collider. SetThirdParts gets
                               // that same 1.25 * r as its inset, so the two must change together.
                               SpriteRenderer& renderer = BossBody::Skin(root, open, {2.5f * r, 2.5f * r});
                               Rigidbody& body = BossBody::Body(root);
                               // Only the round part counts as the boss's body; the spikes' tips
                               // reach past it.
                               root.AddComponent<CircleCollider>(r).SetTrigger(true);
                               boss.SetParts({&renderer},
                                             BossBody::Throws(root,
                                                              {{{-0.8f, -1.0f}, {-0.5f, 0.45f}, 6.0f},
                                                               {{0.0f, -1.2f}, {0.0f, 0.4f}, 5.0f},
                                                               {{0.8f, -1.0f}, {0.5f, 0.45f}, 6.0f}},
                                                              "Throw Point"),
                                             &body);
                               // Each side's volley fans down toward the middle of the screen, where the
                               // turret is.
                               const auto side = [&root](float s)
                               {
                                   // `s` is -1 or 1 and mirrors only the x values: the first point
                                   // lies at (-1.1, -0.4) for one side and at (1.1, -0.4) for the
                                   // other, with equal heights and the same last value of 6.
                                   return BossBody::Throws(root,
                                                           {{{s * 1.1f, -0.4f}, {s * 0.75f, -1.0f}, 6.0f},
                                                            {{s * 0.9f, -0.8f}, {s * 0.45f, -1.0f}, 6.0f},
                                                            {{s * 0.5f, -1.1f}, {s * 0.15f, -1.0f}, 6.0f}},
                                                           "Shoot Point");
                               };
                               // The chain is inset by the spikes' reach, not just the round box, so
                               // they never leave the screen.
                               boss.SetThirdParts(side(-1.0f), side(1.0f), renderer.GetTransform(), renderer,
                                                  open, closed, {1.25f * r, 1.25f * r});
                           });
}

} // namespace Veltmoor::Templates
