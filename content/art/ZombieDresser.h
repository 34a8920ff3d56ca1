#pragma once
// Puts the zombie's look on a six-bone ragdoll: one sprite renderer per bone on the "Actors" layer, cut
// from the size's atlas, ordered so the far arm hangs behind the torso and the head sits on top.
#include "platform/core/Vector2.h"
#include "platform/render/TextureId.h"

#include <array>
#include <cstddef>

namespace Veltmoor
{

namespace Platform
{
class GameObject;
class SpriteRenderer;
class TextureStore;
} // namespace Platform

/// The bones in the order every array of this look uses.
enum class ZombieBone : std::size_t
{
    Pelvis,
    Torso,
    Head,
    LeftArm,
    RightArm,
    Legs
};
inline constexpr std::size_t ZombieBoneCount = 6;

class ZombieDresser
{
public:
    using Bones = std::array<Platform::GameObject*, ZombieBoneCount>;
    using Sizes = std::array<Platform::Vector2, ZombieBoneCount>;
    using Sprites = std::array<Platform::SpriteRenderer*, ZombieBoneCount>;

    /// Full box sizes (width, height) of the unit-scale ragdoll, in ZombieBone order.
    static constexpr Sizes BoxSizes{
        {{0.30f, 0.20f}, {0.30f, 0.40f}, {0.24f, 0.24f}, {0.10f, 0.40f}, {0.10f, 0.40f}, {0.30f, 0.50f}}};
    /// Where each box's centre sits relative to the pelvis centre on the unit-scale ragdoll.
    static constexpr Sizes BoxCentres{
        {{0.0f, 0.0f}, {0.0f, 0.30f}, {0.0f, 0.62f}, {-0.20f, 0.30f}, {0.20f, 0.30f}, {0.0f, -0.35f}}};

    /// Adds a SpriteRenderer to each bone (none may be null) sized from `boxSizes` (the head drawn
    /// bigger than its box, the rest a touch over theirs so joints never show gaps), textured with
    /// `skin` (a ZombieAtlas texture). `orderBase` shifts every order in the layer (0..5 above it), so
    /// zombies side by side can keep their parts together. Returns the renderers in ZombieBone order.
    static Sprites Dress(const Bones& bones, const Sizes& boxSizes, Platform::TextureId skin,
                         int orderBase = 0);
    /// Swaps the skin of renderers made by Dress (another size): only the main texture changes.
    static void SetSkin(const Sprites& sprites, Platform::TextureId skin);
    /// The sprite size Dress gives a bone with a box of `box`.
    static Platform::Vector2 SpriteSize(ZombieBone bone, Platform::Vector2 box);
};

} // namespace Veltmoor
