/*
 * Builds the turret's ordinary shell: a core sprite, a glow around it and a trigger box, with box
 * and core handed to the game's PlayerShell component. The shell pictures are loaded once at
 * registration, while the glow picture is fetched from the store for each copy built.
 */
#include "content/templates/PlayerShell.h"

#include "content/art/Glow.h"
#include "content/art/ShellLook.h"
#include "content/physics/PhysicsLayers.h"
#include "game/player/PlayerShell.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor::Templates
{

using namespace Platform;

void PlayerShell::Register(Scene& scene, TextureStore& textures)
{
    const ShellLook::Textures look = ShellLook::Load(textures);
    // `look` is copied into the builder, but the store is kept by reference for the Glow() call,
    // which is why it has to outlive the template.
    scene.RegisterTemplate(Name,
                           [&textures, look](GameObject& root)
                           {
                               // Shells meet zombies, bosses and boxes; never the turret that fires them.
                               root.SetLayer(PhysicsLayers::Shells);
                               auto& core = root.AddComponent<SpriteRenderer>();
                               core.size = ShellLook::CoreSize;
                               core.material.mainTexture = look.core;
                               core.sortingLayer = SortingLayer::Effects;
                               core.orderInLayer = 6;
                               // One order below the core, so the light never covers it.
                               Glow::Add(root, textures.Glow(), ShellLook::GlowSize, ShellLook::Glow,
                                         SortingLayer::Effects, 5);
                               // The box has the core's size, not the glow's: light touching a
                               // zombie is not yet a hit.
                               auto& box = root.AddComponent<BoxCollider>(ShellLook::CoreSize, Vector2{});
                               box.SetTrigger(true);
                               root.AddComponent<::Veltmoor::PlayerShell>().SetParts(box, core);
                           });
}

} // namespace Veltmoor::Templates
