/*
 * Builds the small cannon from one sprite and a child object marking its muzzle, then hands both
 * to the game's SmallCannon component. The picture is looked up once at registration and only its
 * id is kept by the builder.
 */
#include "content/templates/SmallCannon.h"

#include "content/art/BonusLook.h"
#include "game/bonuses/SmallCannon.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor::Templates
{

using namespace Platform;

void SmallCannon::Register(Scene& scene, TextureStore& textures)
{
    // Has to precede the lookup by name, which searches for the cannon among these pictures.
    BonusLook::Register(textures);
    const TextureId look = textures.FindByName(BonusLook::CannonName);
    scene.RegisterTemplate(Name,
                           [look](GameObject& root)
                           {
                               // The scale applies to the child as well: the 0.85 sprite comes out
                               // 0.68 wide, and the muzzle's offset of 0.3 becomes 0.24.
                               root.GetTransform().SetLocalScale({0.8f, 0.8f, 0.8f});
                               auto& sprite = root.AddComponent<SpriteRenderer>();
                               sprite.size = {0.85f, 0.85f};
                               sprite.material.mainTexture = look;
                               sprite.sortingLayer = SortingLayer::Actors;
                               sprite.orderInLayer = 40;
                               GameObject& muzzle = root.GetScene().CreateObject("ShootPoint", &root);
                               muzzle.GetTransform().SetLocalPosition({0, 0.3f, 0});
                               root.AddComponent<::Veltmoor::SmallCannon>().SetParts({&sprite},
                                                                                     muzzle.GetTransform());
                           });
}

} // namespace Veltmoor::Templates
