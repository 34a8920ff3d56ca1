#pragma once
// The layout every turret template shares: the root is the turret's GraphicHolder (so a companion turret
// can hand its root over whole) with the Turret, the hit box and the skin's animations; below it the
// "Graphic" object holds the sprites: the domed body, and the barrel ("Gun") that recoils into it with the
// muzzle ("ShootPoint") at its tip. A skin's template adds what carries the body (tracks, wheels, a hover
// pod) and picks its animations. The origin is where the turret meets the ground.
#include "content/art/TurretLook.h"
#include "platform/core/Vector3.h"

#include <vector>

namespace Veltmoor
{

class TurretAnimations;

namespace Platform
{
class GameObject;
class SpriteRenderer;
class Transform;
} // namespace Platform

namespace Templates
{

class Turret
{
public:
    /// The hit box: it bounds how near the edges the turret rides and what touches it, so it is as wide
    /// as the widest part of any skin.
    static constexpr float HitBoxWidth = 1.7f;
    static constexpr float HitBoxHeight = 1.25f;
    /// How far the barrel sinks into the body on a volley.
    static constexpr float RecoilDepth = 0.18f;
    /// The extra gap between the shells of a row, and the laser beam's width (world units).
    static constexpr float ShellGap = 0.06f;
    static constexpr float LaserWidth = 0.7f;
    /// The triple shot's muzzles: how far beside the barrel's tip (world units) and how far turned out
    /// (degrees).
    static constexpr float TripleShotSpread = 0.22f;
    static constexpr float TripleShotAngle = 12.0f;

    /// The shared part built on a template's root, for the skin to add to.
    struct Parts
    {
        Platform::GameObject* root = nullptr;
        Platform::GameObject* graphic = nullptr;
        Platform::Transform* gun = nullptr;
        Platform::Transform* muzzle = nullptr;
        std::vector<Platform::SpriteRenderer*> skins;
    };

    /// Builds the body (painted `body`, its bottom edge `bodyBottom` above the ground) and the barrel.
    static Parts Begin(Platform::GameObject& root, const TurretLook::Textures& textures,
                       Platform::TextureId body, float bodyBottom);
    /// A sprite of the turret under `parent` (the graphic when nullptr), counted among its skins; `order`
    /// sorts it among the turret's own sprites.
    static Platform::SpriteRenderer& AddSprite(Parts& parts, const char* name, Platform::TextureId texture,
                                               Platform::Vector2 size, Platform::Vector3 at, int order,
                                               Platform::GameObject* parent = nullptr);
    /// Adds the GraphicHolder, the Turret and the hit box to the root and configures `animations` (a
    /// component the skin put on the root) with the recoil, the flash and the death flicker.
    /// Then adds the shooting: the gun at the muzzle, the laser beam (off) and the shooting controller.
    static void Finish(Parts& parts, const TurretLook::Textures& textures, TurretAnimations& animations);

private:
    static void AddShooting(Parts& parts, Platform::TextureId laserBeam);
};

} // namespace Templates
} // namespace Veltmoor
