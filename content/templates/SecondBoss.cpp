#include "content/templates/SecondBoss.h"

#include "content/art/BossLook.h"
#include "content/templates/BossBody.h"
#include "game/enemies/BossIdleAnimation.h"
#include "game/enemies/SecondBoss.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor::Templates
{

using namespace Platform;

void SecondBoss::Register(Scene& scene, TextureStore& textures)
{
    const TextureId skin = textures.Add(BossLook::Second(true), "boss_second");
    const TextureId blink = textures.Add(BossLook::Second(false), "boss_second_blink");
    scene.RegisterTemplate(Name,
                           [skin, blink](GameObject& root)
                           {
                               auto& boss = root.AddComponent<::Veltmoor::SecondBoss>();
                               SpriteRenderer& renderer = BossBody::Skin(root, skin, BossLook::SecondSize);
                               Rigidbody& body = BossBody::Body(root);
                               root.AddComponent<BossIdleAnimation>().SetParts(boss, renderer, skin, blink);
                               // A trigger while it flies in over the playfield, solid once it fights;
                               // its zombies are thrown from below the box, never from inside it.
                               auto& box = root.AddComponent<BoxCollider>(Vector2{2.6f, 2.0f}, Vector2{});
                               box.SetTrigger(true);
                               boss.SetCollider(box);
                               boss.SetParts({&renderer},
                                             BossBody::Throws(root,
                                                              {{{-1.5f, -1.6f}, {-0.55f, 0.5f}, 6.5f},
                                                               {{0.0f, -1.8f}, {0.0f, 0.3f}, 4.0f},
                                                               {{1.5f, -1.6f}, {0.55f, 0.5f}, 6.5f}},
                                                              "Throw Point"),
                                             &body);
                               // A fan of three: the outer ports lean out a little.
                               boss.SetShootPoints({&BossBody::Muzzle(root, {-1.3f, -1.3f}, 190.0f),
                                                    &BossBody::Muzzle(root, {0.0f, -1.35f}, 180.0f),
                                                    &BossBody::Muzzle(root, {1.3f, -1.3f}, 170.0f)});
                           });
    // Crossing diagonals: the boss sweeps the whole upper half and swoops low at two corners.
    scene.RegisterTemplate(
        PathName,
        [](GameObject& root)
        {
            // Below the score box, as the first boss's.
            BossBody::Path(root, {0.0f, 2.2f}, {{-2.6f, 3.0f}, {2.6f, -0.2f}, {2.6f, 3.0f}, {-2.6f, -0.2f}});
        });
}

} // namespace Veltmoor::Templates
