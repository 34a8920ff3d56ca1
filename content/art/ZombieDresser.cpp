#include "content/art/ZombieDresser.h"

#include "content/art/ZombieAtlas.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace Veltmoor
{

namespace
{
struct BoneLook
{
    ZombiePart part;
    Platform::Vector2 grow; // sprite size over box size
    int order;              // within the zombie, back to front
    bool flip;
};

// Back to front: far arm, legs, pelvis, torso, head, near arm. The near arm is mirrored so the two
// sleeves tear on opposite sides.
constexpr std::array<BoneLook, ZombieBoneCount> Looks{{
    {ZombiePart::Pelvis, {1.1f, 1.65f}, 2, false},
    {ZombiePart::Torso, {1.1f, 1.1f}, 3, false},
    {ZombiePart::Head, {1.75f, 1.75f}, 4, false},
    {ZombiePart::Arm, {1.1f, 1.1f}, 0, false},
    {ZombiePart::Arm, {1.1f, 1.1f}, 5, true},
    {ZombiePart::Legs, {1.0f, 1.0f}, 1, false},
}};
} // namespace

Platform::Vector2 ZombieDresser::SpriteSize(ZombieBone bone, Platform::Vector2 box)
{
    const Platform::Vector2 grow = Looks[static_cast<std::size_t>(bone)].grow;
    return {box.x * grow.x, box.y * grow.y};
}

ZombieDresser::Sprites ZombieDresser::Dress(const Bones& bones, const Sizes& boxSizes,
                                            Platform::TextureId skin, int orderBase)
{
    Sprites sprites{};
    for (std::size_t i = 0; i < ZombieBoneCount; ++i)
    {
        const BoneLook& look = Looks[i];
        auto& sprite = bones[i]->AddComponent<Platform::SpriteRenderer>();
        sprite.size = SpriteSize(static_cast<ZombieBone>(i), boxSizes[i]);
        sprite.uvRect = ZombieAtlas::Uv(look.part);
        sprite.flipX = look.flip;
        sprite.sortingLayer = Platform::SortingLayer::Actors;
        sprite.orderInLayer = orderBase + look.order;
        sprite.material.mainTexture = skin;
        sprites[i] = &sprite;
    }
    return sprites;
}

void ZombieDresser::SetSkin(const Sprites& sprites, Platform::TextureId skin)
{
    for (Platform::SpriteRenderer* sprite : sprites)
        if (sprite) sprite->material.mainTexture = skin;
}

} // namespace Veltmoor
