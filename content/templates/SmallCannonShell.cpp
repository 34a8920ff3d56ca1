/*
 * Builds the small cannon's shell from the same core picture as the player's shell, at 0.8 of its
 * size and in a pale blue. Unlike that shell it also gets a Rigidbody, and its component takes the
 * body in a second call beside the box and the sprite. All picture ids are resolved at
 * registration and captured by value.
 */
#include "content/templates/SmallCannonShell.h"

#include "content/art/Glow.h"
#include "content/art/ShellLook.h"
#include "content/physics/PhysicsLayers.h"
#include "game/player/SmallCannonShell.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor::Templates
{

using namespace Platform;

void SmallCannonShell::Register(Scene& scene, TextureStore& textures)
{
    const ShellLook::Textures look = ShellLook::Load(textures);
    const TextureId glowTexture = textures.Glow();
    scene.RegisterTemplate(Name,
                           [look, glowTexture](GameObject& root)
                           {
                               root.SetLayer(PhysicsLayers::Shells);
                               auto& core = root.AddComponent<SpriteRenderer>();
                               // The factor 0.8 recurs for the glow and the box below; change all
                               // three together, or the picture and the hit area drift apart.
                               core.size = ShellLook::CoreSize * 0.8f;
                               core.material.mainTexture = look.core;
                               // A tint on the shared core picture, which saves a picture of its
                               // own.
                               core.material.color = Color::Hex(0xBDEBFF);
                               core.sortingLayer = SortingLayer::Effects;
                               core.orderInLayer = 6;
                               Glow::Add(root, glowTexture, ShellLook::GlowSize * 0.8f,
                                         Color::Hex(0x56D8FF, 0.8f), SortingLayer::Effects, 5);
                               auto& body = root.AddComponent<Rigidbody>();
                               // Without this the shell would sag out of its straight line as it
                               // flies.
                               body.SetUseGravity(false);
                               auto& box =
                                   root.AddComponent<BoxCollider>(ShellLook::CoreSize * 0.8f, Vector2{});
                               // As a trigger it reports what it overlaps instead of pushing it
                               // away.
                               box.SetTrigger(true);
                               auto& shell = root.AddComponent<::Veltmoor::SmallCannonShell>();
                               shell.SetParts(box, core);
                               shell.SetBody(body);
                           });
}

} // namespace Veltmoor::Templates
