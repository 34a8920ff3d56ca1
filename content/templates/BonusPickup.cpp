/*
 * Builds the object a fallen bonus becomes: a light physics body with a round collider, a glow,
 * and a badge picture on a child. Register prepares the shared pictures once and keeps only the
 * glow's texture id in the builder, which then assembles a root whenever the scene runs it. The
 * badge gets no texture here; its sprite goes to BonusView instead.
 */
#include "content/templates/BonusPickup.h"

#include "content/art/BonusLook.h"
#include "content/art/Glow.h"
#include "content/physics/PhysicsLayers.h"
#include "game/bonuses/BonusView.h"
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

void BonusPickup::Register(Scene& scene, TextureStore& textures)
{
    BonusLook::Register(textures);
    const TextureId glowTexture = textures.Glow();
    scene.RegisterTemplate(Name,
                           [glowTexture](GameObject& root)
                           {
                               Scene& s = root.GetScene();
                               // It lands on the ground and stays there, within the walls, until the turret
                               // rolls under it.
                               root.SetLayer(PhysicsLayers::Pickups);
                               auto& body = root.AddComponent<Rigidbody>();
                               body.SetMass(0.3f);
                               body.SetLinearDamping(0.8f);
                               // With Size at 0.95 the radius is 0.4275, a little inside the
                               // badge's half width of 0.475, so the picture slightly overlaps
                               // what it rests on.
                               auto& circle = root.AddComponent<CircleCollider>(Size * 0.45f);
                               circle.SetRestitution(0.25f);
                               circle.SetFriction(0.6f);

                               Glow::Add(root, glowTexture, {Size * 2.0f, Size * 2.0f},
                                         Color::Hex(0xFFF2A8, 0.5f), SortingLayer::Effects, 1);
                               // A child of its own lets the badge move or scale without
                               // disturbing the body; order 2 draws it over the glow's 1.
                               GameObject& badge = s.CreateObject("Badge", &root);
                               auto& sprite = badge.AddComponent<SpriteRenderer>();
                               sprite.size = {Size, Size};
                               sprite.sortingLayer = SortingLayer::Effects;
                               sprite.orderInLayer = 2;
                               root.AddComponent<BonusView>().SetParts(sprite);
                           });
}

} // namespace Veltmoor::Templates
