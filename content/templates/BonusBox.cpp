/*
 * Registers a scene template whose builder assembles a bonus box on an empty root object. The root
 * carries the physics body, collider and behaviour components, while a child "Graphic" holds the
 * glow and the crate sprite. Body, sprite and tween are created first and then handed to the view,
 * which ties the two halves together.
 */
#include "content/templates/BonusBox.h"

#include "content/art/BonusLook.h"
#include "content/art/Glow.h"
#include "content/physics/PhysicsLayers.h"
#include "game/bonuses/BonusBoxTween.h"
#include "game/bonuses/BonusBoxView.h"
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

void BonusBox::Register(Scene& scene, TextureStore& textures)
{
    BonusLook::Register(textures);
    // Fetched once and captured by value, so the stored builder keeps no reference to the texture
    // store.
    const TextureId glowTexture = textures.Glow();
    scene.RegisterTemplate(Name,
                           [glowTexture](GameObject& root)
                           {
                               Scene& s = root.GetScene();
                               // It slides in on the walking layer (through the side walls) until its
                               // activator moves it into play.
                               root.SetLayer(PhysicsLayers::Walking);
                               // Like a zombie's body: the ground and the walls bounce it, and it crushes the
                               // turret it falls on.
                               root.SetTag("Dead Zone");
                               auto& body = root.AddComponent<Rigidbody>();
                               // The box starts weightless, so it doesn't drop while sliding in.
                               body.SetUseGravity(false);
                               body.SetMass(1.5f);
                               body.SetAngularDamping(0.6f);
                               // The collider is 5% of Size narrower than the crate sprite on each
                               // side, so slight visual overlaps don't count as contact.
                               auto& box = root.AddComponent<BoxCollider>(Vector2{Size * 0.9f, Size * 0.9f});
                               box.SetFriction(0.4f);
                               box.SetRestitution(0.2f);

                               // The tween gets this child's transform, not the root's, which
                               // keeps its motion apart from the body and collider; glow and crate
                               // both hang under it and move together.
                               GameObject& graphic = s.CreateObject("Graphic", &root);
                               Glow::Add(graphic, glowTexture, {Size * 1.9f, Size * 1.9f},
                                         Color::Hex(0xB9A8FF, 0.45f), SortingLayer::Actors, 30);
                               GameObject& crate = s.CreateObject("Crate", &graphic);
                               auto& sprite = crate.AddComponent<SpriteRenderer>();
                               sprite.size = {Size, Size};
                               sprite.sortingLayer = SortingLayer::Actors;
                               // One above the glow's 30 in the same sorting layer, which keeps
                               // the crate in front of its halo.
                               sprite.orderInLayer = 31;

                               auto& tween = root.AddComponent<BonusBoxTween>();
                               tween.Setup(graphic.GetTransform(), {0.06f, 0.06f, 0}, 14, 90);
                               root.AddComponent<BonusBoxView>().SetParts(body, sprite, tween);
                           });
}

} // namespace Veltmoor::Templates
