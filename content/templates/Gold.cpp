/*
 * Builds a coin whose solid disc and wider trigger share one dynamic body. Register first asks
 * CoinLook for the picture of each listed face, then registers a builder that sets up sprite,
 * glow, body and colliders and passes the parts to the game component. No face is chosen here, so
 * the sprite is left without a texture. The glow is read from the store while the builder runs,
 * hence the capture by reference.
 */
#include "content/templates/Gold.h"

#include "content/art/CoinLook.h"
#include "content/art/Glow.h"
#include "content/physics/PhysicsLayers.h"
#include "game/balance/GoldType.h"
#include "game/economy/Gold.h"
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

void Gold::Register(Scene& scene, TextureStore& textures)
{
    // Every face's picture, under the names the coin settings use.
    for (const GoldType face : GoldTypesInColumnOrder)
        CoinLook::Texture(textures, static_cast<int>(face));
    scene.RegisterTemplate(
        Name,
        [&textures](GameObject& root)
        {
            root.SetLayer(PhysicsLayers::Pickups);
            auto& sprite = root.AddComponent<SpriteRenderer>();
            sprite.size = {CoinLook::Diameter, CoinLook::Diameter};
            sprite.sortingLayer = SortingLayer::Effects;
            sprite.orderInLayer = 11;
            // Order 10 keeps the glow behind the coin's 11.
            Glow::Add(root, textures.Glow(), {CoinLook::Diameter * 2.2f, CoinLook::Diameter * 2.2f},
                      CoinLook::Fill.WithAlpha(0.45f), SortingLayer::Effects, 10);
            auto& body = root.AddComponent<Rigidbody>();
            body.SetMass(0.05f);
            body.SetAngularDamping(2.0f);
            // Only this collider gets bounce and friction, because it takes the physical contacts;
            // at a diameter of 0.5 its radius would be 0.25 and the trigger's 0.4.
            auto& disc = root.AddComponent<CircleCollider>(CoinLook::Diameter / 2, Vector2{});
            disc.SetRestitution(0.45f);
            disc.SetFriction(0.6f);
            // Wider than the disc: a coin resting by the turret's wheel is still taken.
            auto& reach = root.AddComponent<CircleCollider>(CoinLook::Diameter * 0.8f, Vector2{});
            reach.SetTrigger(true);
            auto& coin = root.AddComponent<::Veltmoor::Gold>();
            // The coin is given both colliders along with the body, so they have to be added
            // before this call.
            coin.SetParts(body, {&disc, &reach}, sprite);
            coin.SetCollectorLayer(PhysicsLayers::Turret);
        });
}

} // namespace Veltmoor::Templates
