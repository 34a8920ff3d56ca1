/*
 * Builds the shell a boss fires: sprite, glow, weightless body and trigger circle on one root,
 * finished by the game component that receives the body. Register adds the core picture once and
 * the builder reuses its id. The glow's texture is looked up while the builder runs, so the store
 * is kept by reference.
 */
#include "content/templates/BossShell.h"

#include "content/art/BossLook.h"
#include "content/art/Glow.h"
#include "content/physics/PhysicsLayers.h"
#include "game/enemies/BossShell.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor::Templates
{

using namespace Platform;

void BossShell::Register(Scene& scene, TextureStore& textures)
{
    const TextureId core = textures.Add(BossLook::Shell(), "boss_shell");
    scene.RegisterTemplate(
        Name,
        [&textures, core](GameObject& root)
        {
            root.SetLayer(PhysicsLayers::BossShells);
            auto& sprite = root.AddComponent<SpriteRenderer>();
            sprite.size = BossLook::ShellSize;
            sprite.material.mainTexture = core;
            sprite.sortingLayer = SortingLayer::Effects;
            sprite.orderInLayer = 4;
            // The danger colour glows around it, so a boss shell never reads as the
            // player's own.
            Glow::Add(root, textures.Glow(), BossLook::ShellSize * 2.6f, BossLook::ShellGlow,
                      SortingLayer::Effects, 3);
            auto& body = root.AddComponent<Rigidbody>();
            body.SetUseGravity(false);
            body.SetMass(1.0f);
            // The radius is 0.4 of the picture's width, so the trigger spans 80 percent of it and
            // the outer rim can overlap a target without a hit.
            root.AddComponent<CircleCollider>(BossLook::ShellSize.x * 0.4f).SetTrigger(true);
            // The leading :: picks the game component; plain BossShell here would name this
            // template class.
            root.AddComponent<::Veltmoor::BossShell>().SetParts(&body);
        });
}

} // namespace Veltmoor::Templates
