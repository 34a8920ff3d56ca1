/*
 * Builds a root that carries SecondTurret and a flat shadow on a child. The shadow's texture id is
 * fetched at registration and copied into the builder, so building needs no texture store. No
 * turret picture is made here; the root starts with just the shadow.
 */
#include "content/templates/Companion.h"

#include "content/art/ShadowLook.h"
#include "game/player/SecondTurret.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor::Templates
{

using namespace Platform;

void Companion::Register(Scene& scene, TextureStore& textures)
{
    const TextureId shadowTexture = ShadowLook::Texture(textures);
    scene.RegisterTemplate(Name,
                           [shadowTexture](GameObject& root)
                           {
                               // A child of its own lets the shadow sit 0.05 above the root's
                               // origin and still move along with it.
                               GameObject& shadow = root.GetScene().CreateObject("Shadow", &root);
                               shadow.GetTransform().SetLocalPosition({0, 0.05f, 0});
                               auto& sprite = shadow.AddComponent<SpriteRenderer>();
                               sprite.size = {1.5f, 0.3f};
                               sprite.material.mainTexture = shadowTexture;
                               sprite.sortingLayer = SortingLayer::Ground;
                               sprite.orderInLayer = 5;
                               root.AddComponent<SecondTurret>();
                           });
}

} // namespace Veltmoor::Templates
