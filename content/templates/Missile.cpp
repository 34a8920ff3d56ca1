/*
 * Assembles a missile from a body sprite, a flame glow, a trigger box and the MissileShell
 * component, which is handed the box and the sprite. The pictures are resolved once at
 * registration and the builder captures only their ids, so building a copy does not go back to the
 * texture store. Layer, sizes and sorting are all fixed here.
 */
#include "content/templates/Missile.h"

#include "content/art/BonusLook.h"
#include "content/art/Glow.h"
#include "content/physics/PhysicsLayers.h"
#include "game/player/MissileShell.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor::Templates
{

using namespace Platform;

void Missile::Register(Scene& scene, TextureStore& textures)
{
    // Comes before the lookup because the body picture is found by its name among the bonus
    // pictures.
    BonusLook::Register(textures);
    const TextureId body = textures.FindByName(BonusLook::MissileName);
    const TextureId glowTexture = textures.Glow();
    scene.RegisterTemplate(Name,
                           [body, glowTexture](GameObject& root)
                           {
                               // On the shells' layer: it meets what the turret's shells meet.
                               root.SetLayer(PhysicsLayers::Shells);
                               auto& sprite = root.AddComponent<SpriteRenderer>();
                               sprite.size = {0.36f, 1.08f};
                               sprite.material.mainTexture = body;
                               sprite.sortingLayer = SortingLayer::Effects;
                               sprite.orderInLayer = 8;
                               // Order 7 against the body's 8 on the same layer keeps the flame
                               // behind the missile where the two overlap.
                               auto& glow =
                                   Glow::Add(root, glowTexture, {0.5f, 0.8f}, Color::Hex(0xFFB23F, 0.9f),
                                             SortingLayer::Effects, 7, "Flame");
                               // The body is 1.08 tall and centred, so its tail is at y = -0.54;
                               // the flame's origin at -0.62 lies just below it.
                               glow.GetGameObject().GetTransform().SetLocalPosition({0, -0.62f, 0});
                               auto& box = root.AddComponent<BoxCollider>(Vector2{0.36f, 1.08f});
                               box.SetTrigger(true);
                               root.AddComponent<MissileShell>().SetParts(box, sprite);
                           });
}

} // namespace Veltmoor::Templates
