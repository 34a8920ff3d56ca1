/*
 * Builds one-shot particle effects on a given object. OneShot adds a stopped system with a single
 * burst at time zero, and the effect's method then sets its look; two-layer effects put their
 * second system on a new child object. The returned TwoLayerEffect names the soft light first and
 * the thrown bits or flash picture second, whichever of them sits on the object itself. Calls add
 * components and children anew, so build an effect once per object and replay it.
 */
#include "content/art/Effects.h"

#include "content/art/ZombiePalette.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/TextureStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor
{

using Platform::Color;
using Platform::ColorGradient;
using Platform::Curve;
using Platform::ParticleSystem;

namespace
{
constexpr Color groundTop = Color::Hex(0x5B4B72);
constexpr Color shellCore = Color::Hex(0xFFF4B0);
constexpr Color shellGlow = Color::Hex(0xFFB23F);
constexpr Color danger = Color::Hex(0xFF3B3B);

/// A stopped one-shot of `count` particles at the start of a `seconds` cycle, on the effects layer.
ParticleSystem& OneShot(Platform::GameObject& object, int count, float seconds, int order)
{
    auto& ps = object.AddComponent<ParticleSystem>();
    ps.looping = false;
    ps.playOnAwake = false;
    // This is the length of the emitting cycle only; particles live on for their own
    // startLifetime. Boom has a 0.1 s cycle, yet its sparks last up to 0.7 s.
    ps.duration = seconds;
    ps.rateOverTime = 0;
    ps.bursts = {{0.0f, count}};
    // Sized for one burst, the only source of particles as the rate is zero.
    ps.maxParticles = count;
    ps.sortingLayer = Platform::SortingLayer::Effects;
    ps.orderInLayer = order;
    // On an active object the system woke, and began to play, inside AddComponent.
    ps.Stop(true);
    return ps;
}

// White throughout, changing only in alpha: full until holdUntil, a fraction of the particle's
// life, then down to nothing at its end. With FadeOut(0.3f) a particle that lives 0.6 s starts to
// fade at 0.18 s. Keep holdUntil between 0 and 1 so that the keys stay in order.
ColorGradient FadeOut(float holdUntil)
{
    ColorGradient g;
    // Starts from an empty list, so the three keys below are the whole gradient.
    g.ClearKeys();
    g.AddKey(0.0f, Color::White());
    g.AddKey(holdUntil, Color::White());
    g.AddKey(1.0f, Color::White().WithAlpha(0.0f));
    return g;
}

Platform::GameObject& Child(Platform::GameObject& parent, const char* name)
{
    // Parented to the effect's object, so moving or scaling that object carries this layer along.
    Platform::GameObject& child = parent.GetScene().CreateObject(name, &parent);
    return child;
}
} // namespace

ParticleSystem& Effects::Dust(Platform::GameObject& object, Platform::TextureStore& textures)
{
    ParticleSystem& ps = OneShot(object, 10, 0.1f, 0);
    // Normal blending, since dust has to cover the ground like matter; added light would make it
    // glow.
    ps.blend = Platform::BlendMode::Normal;
    ps.material.mainTexture = textures.SoftDisc();
    ps.shape = Platform::EmitterShape::Cone;
    // Low and wide: dust kicked along the ground, lighter than the soil so it shows on it.
    ps.coneAngle = 82;
    ps.radius = 0.35f;
    ps.startLifetime = {0.35f, 0.6f};
    ps.startSpeed = {0.8f, 1.8f};
    ps.startSize = {0.22f, 0.38f};
    ps.startColorA = groundTop.Shade(1.6f).WithAlpha(0.75f);
    ps.startColorB = groundTop.Shade(1.3f).WithAlpha(0.65f);
    ps.drag = 4.0f;
    ps.gravityModifier = 0.05f;
    ps.sizeOverLifetimeEnabled = true;
    // The puff swells as it slows: the largest goes from 0.38 * 0.6 = 0.23 to 0.38 * 1.9 = 0.72
    // units.
    ps.sizeOverLifetime = Curve::Linear(0.6f, 1.9f);
    ps.colorOverLifetimeEnabled = true;
    ps.colorOverLifetime = FadeOut(0.3f);
    return ps;
}

TwoLayerEffect Effects::Boom(Platform::GameObject& object, Platform::TextureStore& textures)
{
    ParticleSystem& glow = OneShot(object, 3, 0.1f, 2);
    glow.material.mainTexture = textures.Glow();
    glow.shape = Platform::EmitterShape::Point;
    glow.startLifetime = {0.22f, 0.32f};
    glow.startSpeed = {0.0f, 0.4f};
    glow.startSize = {1.8f, 2.4f};
    // Orange light, a little paler at times: added together they burn yellow in the middle, not white.
    glow.startColorA = shellGlow.WithAlpha(0.5f);
    glow.startColorB = Color::Lerp(shellGlow, shellCore, 0.4f).WithAlpha(0.4f);
    glow.sizeOverLifetimeEnabled = true;
    glow.sizeOverLifetime = Curve::Linear(0.6f, 1.4f);
    glow.colorOverLifetimeEnabled = true;
    glow.colorOverLifetime = FadeOut(0.15f);

    // Order 1 against the glow's 2 puts the sparks under the light.
    ParticleSystem& bits = OneShot(Child(object, "BoomBits"), 22, 0.1f, 1);
    bits.material.mainTexture = textures.SoftDisc();
    bits.shape = Platform::EmitterShape::Circle;
    bits.radius = 0.15f;
    bits.startLifetime = {0.35f, 0.7f};
    bits.startSpeed = {2.5f, 6.0f};
    bits.startSize = {0.12f, 0.3f};
    // A repeated entry weights the mix: two of these four are shellGlow.
    bits.startColors = {shellCore, shellGlow, shellGlow, danger};
    bits.drag = 4.0f;
    bits.gravityModifier = 0.25f;
    bits.sizeOverLifetimeEnabled = true;
    bits.sizeOverLifetime = Curve::Linear(1.0f, 0.2f);
    bits.colorOverLifetimeEnabled = true;
    bits.colorOverLifetime = FadeOut(0.4f);
    return {&glow, &bits};
}

TwoLayerEffect Effects::KillBurst(Platform::GameObject& object, Platform::TextureStore& textures, int size)
{
    // Skin is a table, so size goes through Clamp before it becomes an index.
    const Color skin = ZombiePalette::Skin[static_cast<std::size_t>(ZombiePalette::Clamp(size))];
    ParticleSystem& glow = OneShot(object, 2, 0.1f, 2);
    glow.material.mainTexture = textures.Glow();
    glow.shape = Platform::EmitterShape::Point;
    glow.startLifetime = {0.16f, 0.2f};
    glow.startSpeed = 0.0f;
    glow.startSize = {1.0f, 1.3f};
    glow.startColorA = Color::White();
    glow.startColorB = skin.Shade(1.3f);
    glow.sizeOverLifetimeEnabled = true;
    glow.sizeOverLifetime = Curve::Linear(0.5f, 1.3f);
    glow.colorOverLifetimeEnabled = true;
    glow.colorOverLifetime = FadeOut(0.1f);

    // Drawn normally, not as light: flat blobs in the skin's own tones, like the body they came from.
    ParticleSystem& bits = OneShot(Child(object, "KillBits"), 16, 0.1f, 1);
    bits.blend = Platform::BlendMode::Normal;
    bits.material.mainTexture = textures.SoftDisc();
    bits.shape = Platform::EmitterShape::Cone;
    bits.coneAngle = 70;
    bits.radius = 0.2f;
    bits.startLifetime = {0.5f, 0.8f};
    bits.startSpeed = {2.0f, 4.5f};
    bits.startSize = {0.14f, 0.28f};
    // 6.283 is a full turn in radians, so blobs start at any angle. The stretch set by aspect is
    // what makes the turning visible on a round disc.
    bits.startRotation = {0.0f, 6.283f};
    bits.angularVelocity = {-8.0f, 8.0f};
    bits.aspect = 1.3f;
    // Four of the six entries are skin tones; the shirt and the eye have one each, so they stay
    // the exception.
    bits.startColors = {
        skin, skin, skin.Shade(0.8f), skin.Shade(1.2f), ZombiePalette::Shirt(size), ZombiePalette::Eye};
    bits.gravityModifier = 1.2f;
    bits.drag = 0.8f;
    bits.sizeOverLifetimeEnabled = true;
    bits.sizeOverLifetime = Curve::Linear(1.0f, 0.6f);
    bits.colorOverLifetimeEnabled = true;
    bits.colorOverLifetime = FadeOut(0.6f);
    return {&glow, &bits};
}

TwoLayerEffect Effects::Hit(Platform::GameObject& object, Platform::TextureStore& textures)
{
    // The sparks are the main system: the services hand it the shell's hit texture.
    ParticleSystem& sparks = OneShot(object, 10, 0.05f, 1);
    // Only the starting texture: once the hit picture replaces it, the random rotation and spin
    // below make the sparks differ.
    sparks.material.mainTexture = textures.SoftDisc();
    sparks.shape = Platform::EmitterShape::Cone;
    sparks.coneAngle = 55;
    sparks.radius = 0.1f;
    sparks.startLifetime = {0.15f, 0.3f};
    sparks.startSpeed = {2.5f, 5.5f};
    sparks.startSize = {0.3f, 0.5f};
    sparks.startRotation = {0.0f, 6.283f};
    sparks.angularVelocity = {-10.0f, 10.0f};
    sparks.startColors = {shellCore, shellCore, shellGlow};
    sparks.drag = 5.0f;
    sparks.gravityModifier = 0.3f;
    sparks.sizeOverLifetimeEnabled = true;
    sparks.sizeOverLifetime = Curve::Linear(1.0f, 0.3f);
    sparks.colorOverLifetimeEnabled = true;
    sparks.colorOverLifetime = FadeOut(0.35f);

    ParticleSystem& flare = OneShot(Child(object, "HitGlow"), 2, 0.05f, 2);
    flare.material.mainTexture = textures.Glow();
    flare.shape = Platform::EmitterShape::Point;
    flare.startLifetime = {0.1f, 0.14f};
    flare.startSpeed = 0.0f;
    flare.startSize = {0.8f, 1.0f};
    flare.startColorA = shellGlow.WithAlpha(0.85f);
    flare.startColorB = Color::Lerp(shellGlow, shellCore, 0.5f).WithAlpha(0.7f);
    flare.sizeOverLifetimeEnabled = true;
    flare.sizeOverLifetime = Curve::Linear(0.6f, 1.3f);
    flare.colorOverLifetimeEnabled = true;
    flare.colorOverLifetime = FadeOut(0.2f);
    // The light goes first as in Boom, though here it is the child and the sparks are on the
    // object.
    return {&flare, &sparks};
}

TwoLayerEffect Effects::MuzzleFlash(Platform::GameObject& object, Platform::TextureStore& textures)
{
    // The flash rides with the barrel: drawn in the muzzle's space, not left behind as the turret moves.
    ParticleSystem& flash = OneShot(object, 1, 0.02f, 3);
    flash.worldSpace = false;
    // No texture is chosen for the flash here; its picture has to be set on the material from
    // outside.
    flash.shape = Platform::EmitterShape::Point;
    flash.startLifetime = 0.08f;
    flash.startSpeed = 0.0f;
    flash.startSize = {0.62f, 0.72f};
    // About 8.6 degrees either way, which varies the volleys while the flash still points along
    // the barrel.
    flash.startRotation = {-0.15f, 0.15f};
    flash.sizeOverLifetimeEnabled = true;
    flash.sizeOverLifetime = Curve::Linear(0.8f, 1.15f);
    flash.colorOverLifetimeEnabled = true;
    flash.colorOverLifetime = FadeOut(0.4f);

    ParticleSystem& glow = OneShot(Child(object, "FlashGlow"), 1, 0.02f, 2);
    // worldSpace is set per system, so the child needs it too, or the light would stay behind
    // while the flash moves on.
    glow.worldSpace = false;
    glow.material.mainTexture = textures.Glow();
    glow.shape = Platform::EmitterShape::Point;
    // Slightly longer than the flash's 0.08 s, so the light is the last to go.
    glow.startLifetime = 0.1f;
    glow.startSpeed = 0.0f;
    glow.startSize = 1.1f;
    glow.startColorA = shellGlow.WithAlpha(0.55f);
    glow.startColorB = shellGlow.WithAlpha(0.45f);
    glow.colorOverLifetimeEnabled = true;
    glow.colorOverLifetime = FadeOut(0.2f);
    return {&glow, &flash};
}

ParticleSystem& Effects::Stars(Platform::GameObject& object, Platform::TextureStore& textures)
{
    // The start colour is left alone here, so whoever plays the stars can tint them.
    ParticleSystem& stars = OneShot(object, 10, 0.1f, 5);
    stars.useUnscaledTime = true;
    stars.material.mainTexture = textures.SoftDisc();
    stars.shape = Platform::EmitterShape::Cone;
    stars.coneAngle = 40;
    stars.radius = 0.4f;
    stars.startLifetime = {0.5f, 0.8f};
    stars.startSpeed = {1.5f, 3.0f};
    stars.startSize = {0.15f, 0.3f};
    stars.drag = 2.0f;
    stars.sizeOverLifetimeEnabled = true;
    stars.sizeOverLifetime = Curve::Linear(1.0f, 0.2f);
    stars.colorOverLifetimeEnabled = true;
    stars.colorOverLifetime = FadeOut(0.5f);
    return stars;
}

} // namespace Veltmoor
