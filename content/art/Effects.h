#pragma once
// The world's one-shot particle effects, built onto a given object so pools can keep them: each is set
// up stopped (no play on awake, no looping) and fires its whole burst at Play(); the object stays
// reusable and the effect finishes by itself (IsAlive turns false). Sizes are for the unit-scale world;
// scale the object to scale the effect.
#include "content/art/TwoLayerEffect.h"

namespace Veltmoor
{

namespace Platform
{
class GameObject;
class TextureStore;
} // namespace Platform

class Effects
{
public:
    /// A small, short puff of ground-coloured dust where a body lands (about 0.5 s, 8 particles).
    static Platform::ParticleSystem& Dust(Platform::GameObject& object, Platform::TextureStore& textures);
    /// An explosion for a zombie removed with effect: a warm flash throwing out sparks (about 0.7 s, 26
    /// particles). The glow lives on `object`, the sparks on a child "BoomBits" made here.
    static TwoLayerEffect Boom(Platform::GameObject& object, Platform::TextureStore& textures);
    /// The comic pop of a killed zombie of size `size` (0..3): a white flash and skin-coloured blobs with a
    /// stray eye or two, bouncing out and falling. Glow on `object`, blobs on a child "KillBits".
    static TwoLayerEffect KillBurst(Platform::GameObject& object, Platform::TextureStore& textures, int size);
    /// A shell's hit: a short orange flare and a spray of sparks thrown back down (about 0.35 s, 12
    /// particles). The sparks, on `object`, take the shell's hit texture; the flare is a child "HitGlow".
    static TwoLayerEffect Hit(Platform::GameObject& object, Platform::TextureStore& textures);
    /// The muzzle flash of one volley: the flash picture popping and fading at the muzzle, moving with it,
    /// and a soft light behind (about 0.1 s). The picture is on `object`, the light a child "FlashGlow".
    static TwoLayerEffect MuzzleFlash(Platform::GameObject& object, Platform::TextureStore& textures);
    /// Stars rising from a UI element, tinted by the start colour (about 0.8 s, 10 particles), on real
    /// time so they also show over a paused game.
    static Platform::ParticleSystem& Stars(Platform::GameObject& object, Platform::TextureStore& textures);
};

} // namespace Veltmoor
