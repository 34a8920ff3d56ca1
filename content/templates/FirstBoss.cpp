#include "content/templates/FirstBoss.h"

#include "content/art/BossLook.h"
#include "content/templates/BossBody.h"
#include "game/enemies/BossIdleAnimation.h"
#include "game/enemies/FirstBoss.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor::Templates
{

using namespace Platform;

void FirstBoss::Register(Scene& scene, TextureStore& textures)
{
    const TextureId skin = textures.Add(BossLook::First(true), "boss_first");
    const TextureId blink = textures.Add(BossLook::First(false), "boss_first_blink");
    scene.RegisterTemplate(
        Name,
        [skin, blink](GameObject& root)
        {
            auto& boss = root.AddComponent<::Veltmoor::FirstBoss>();
            SpriteRenderer& renderer = BossBody::Skin(root, skin, BossLook::FirstSize);
            Rigidbody& body = BossBody::Body(root);
            root.AddComponent<BossIdleAnimation>().SetParts(boss, renderer, skin, blink);
            root.AddComponent<BoxCollider>(Vector2{3.0f, 2.3f}, Vector2{0.0f, 0.1f}).SetTrigger(true);
            // Thrown up and outwards, so they arc clear of the boss before they fall.
            boss.SetParts(
                {&renderer},
                BossBody::Throws(root,
                                 {{{-0.9f, -1.0f}, {-0.5f, 0.6f}, 6.0f}, {{0.9f, -1.0f}, {0.5f, 0.6f}, 6.0f}},
                                 "Throw Point"),
                &body);
            boss.SetShootPoints({&BossBody::Muzzle(root, {-1.1f, -1.45f}, 180.0f),
                                 &BossBody::Muzzle(root, {1.1f, -1.45f}, 180.0f)});
        });
    // A slow loop over the upper half that dips toward the turret in the middle, kept below the score
    // box: its highest point leaves the horns clear of the HUD.
    scene.RegisterTemplate(
        PathName,
        [](GameObject& root)
        {
            BossBody::Path(
                root, {0.0f, 2.4f},
                {{-2.6f, 2.8f}, {-2.6f, 0.0f}, {0.0f, 1.0f}, {2.6f, 0.0f}, {2.6f, 2.8f}, {0.0f, 3.1f}});
        });
}

} // namespace Veltmoor::Templates
