/*
 * Holds the build steps shared by the turret templates. Begin creates the graphic, the body and
 * the gun and records them in a Parts; the caller may then add sprites of its own with AddSprite;
 * Finish adds the hit box and the components on the root and ends with AddShooting, which sets up
 * the main gun, the laser and the triple shot. Parts carries the state between the steps, so they
 * must run in that order on the same one.
 */
#include "content/templates/Turret.h"

#include "content/physics/PhysicsLayers.h"
#include "game/player/GraphicHolder.h"
#include "game/player/LaserGun.h"
#include "game/player/PlayerGun.h"
#include "game/player/ShootSystem.h"
#include "game/player/Turret.h"
#include "game/player/TurretAnimations.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor::Templates
{

using namespace Platform;

namespace
{
// Sorting among the turret's sprites: the barrel behind the body, so it slides into it on a recoil.
constexpr int barrelOrder = 10;
// The gap between the two orders leaves room for a turret's own parts, such as the pink turret's
// pod at 15.
constexpr int bodyOrder = 20;
// Measured from the body's lower edge. The gun starts a little under the mantlet's height, which
// tucks the barrel's foot behind the body.
constexpr float gunAboveBody = TurretLook::MantletHeight - 0.06f;
} // namespace

// Leaves this tree under the root: Graphic holds Body and Gun, and Gun holds Barrel and
// ShootPoint. `bodyBottom` is the height of the body's lower edge above the root, so a turret on a
// taller chassis passes a larger value.
Turret::Parts Turret::Begin(GameObject& root, const TurretLook::Textures& textures, TextureId body,
                            float bodyBottom)
{
    Scene& scene = root.GetScene();
    Parts parts;
    parts.root = &root;
    parts.graphic = &scene.CreateObject("Graphic", &root);
    AddSprite(parts, "Body", body, TurretLook::BodySize, {0, bodyBottom + TurretLook::BodySize.y / 2, 0},
              bodyOrder);
    // Barrel and muzzle hang from one object, so a recoil that moves the gun takes both along.
    GameObject& gun = scene.CreateObject("Gun", parts.graphic);
    gun.GetTransform().SetLocalPosition({0, bodyBottom + gunAboveBody, 0});
    parts.gun = &gun.GetTransform();
    SpriteRenderer& barrel =
        AddSprite(parts, "Barrel", textures.barrel, TurretLook::BarrelSize, {}, barrelOrder, &gun);
    // The barrel stands on the gun's origin instead of being centred on it, which puts its tip at
    // exactly BarrelSize.y, where the muzzle is placed.
    barrel.pivot = {0.5f, 0.0f};
    GameObject& muzzle = scene.CreateObject("ShootPoint", &gun);
    muzzle.GetTransform().SetLocalPosition({0, TurretLook::BarrelSize.y, 0});
    parts.muzzle = &muzzle.GetTransform();
    return parts;
}

// Hangs a sprite from `parent`, or from Graphic when that is null, and records it in parts.skins.
// A sprite added after Finish would be missing from the list the GraphicHolder was given.
SpriteRenderer& Turret::AddSprite(Parts& parts, const char* name, TextureId texture, Vector2 size, Vector3 at,
                                  int order, GameObject* parent)
{
    GameObject& go = parts.root->GetScene().CreateObject(name, parent ? parent : parts.graphic);
    go.GetTransform().SetLocalPosition(at);
    auto& sprite = go.AddComponent<SpriteRenderer>();
    sprite.size = size;
    sprite.material.mainTexture = texture;
    sprite.sortingLayer = SortingLayer::Actors;
    sprite.orderInLayer = order;
    parts.skins.push_back(&sprite);
    return sprite;
}

// Needs a Parts filled by Begin and an animations component the caller has already added, since
// each turret brings its own kind.
void Turret::Finish(Parts& parts, const TurretLook::Textures& textures, TurretAnimations& animations)
{
    GameObject& root = *parts.root;
    // Zombies and pickups reach the turret; its own shells never do.
    root.SetLayer(PhysicsLayers::Turret);
    // The offset of half the height stands the box on the root's origin, from 0 up to
    // HitBoxHeight.
    auto& box =
        root.AddComponent<BoxCollider>(Vector2{HitBoxWidth, HitBoxHeight}, Vector2{0, HitBoxHeight / 2});
    box.SetTrigger(true);
    auto& holder = root.AddComponent<GraphicHolder>();
    holder.SetParts(box, *parts.graphic, parts.skins);
    TurretAnimations::Setup setup;
    setup.gun = parts.gun;
    // Taken from the gun's present height, so it must still be at rest here; the lowest point of
    // the recoil is RecoilDepth under it.
    setup.downGunPositionY = parts.gun->LocalPosition().y - RecoilDepth;
    setup.shootParticlesParent = parts.muzzle;
    setup.flashTexture = textures.muzzleFlash;
    setup.deadEffectTime = 1.2f;
    setup.deadFlickEffectTime = 0.1f;
    setup.deadEffectColor = Color::Hex(0xFF3B3B);
    animations.Configure(setup);
    root.AddComponent<::Veltmoor::Turret>().SetParts(holder, animations, *parts.muzzle);
    AddShooting(parts, textures.laserBeam);
}

// The main gun sits on the root, while the laser gets an object of its own that can be switched on
// and off without touching the rest. ShootSystem receives both, along with the triple shot's
// points.
void Turret::AddShooting(Parts& parts, TextureId laserBeam)
{
    GameObject& root = *parts.root;
    Scene& scene = root.GetScene();
    auto& gun = root.AddComponent<PlayerGun>();
    gun.SetParts(*parts.muzzle, ShellGap);
    // The beam stands on the muzzle, one unit tall until the laser stretches it over the screen. It lies on
    // the shells' layer, so it burns what shells hit and never the turret.
    GameObject& laserObject = scene.CreateObject("Laser", &root);
    laserObject.SetLayer(PhysicsLayers::Shells);
    // The laser hangs from the root and not from the gun, so the muzzle's world position is copied
    // once and the beam does not jump with the recoil.
    laserObject.GetTransform().SetPosition(parts.muzzle->Position());
    auto& beam = laserObject.AddComponent<SpriteRenderer>();
    beam.size = {LaserWidth, 1.0f};
    beam.pivot = {0.5f, 0.0f};
    beam.material.mainTexture = laserBeam;
    beam.blend = BlendMode::Additive;
    beam.sortingLayer = SortingLayer::Effects;
    beam.orderInLayer = 4;
    // Spans 0 to 1 in height like the beam, whose pivot is at its foot, so both stretch alike when
    // the object is scaled. It is narrower than the picture: the beam's outer edges do not burn.
    auto& beamBox = laserObject.AddComponent<BoxCollider>(Vector2{LaserWidth * 0.7f, 1.0f}, Vector2{0, 0.5f});
    beamBox.SetTrigger(true);
    auto& laser = laserObject.AddComponent<LaserGun>();
    laser.SetLaser(laserObject.GetTransform());
    // Switched off once it is fully set up, so neither the beam nor its trigger is there until the
    // laser is used.
    laserObject.SetActive(false);
    // The triple shot's two muzzles flank the barrel's tip, turned outward, so its shells fan out beside
    // the main gun's instead of covering them.
    std::vector<Transform*> tripleShotPoints;
    for (const float side : {-1.0f, 1.0f})
    {
        // Children of the gun like the muzzle itself, so the muzzle's local position can serve as
        // their base and they recoil with it.
        GameObject& point =
            scene.CreateObject(side < 0 ? "TripleShotLeft" : "TripleShotRight", &parts.gun->GetGameObject());
        point.GetTransform().SetLocalPosition(parts.muzzle->LocalPosition() +
                                              Vector3{side * TripleShotSpread, -0.05f, 0});
        // A positive turn about z is counterclockwise: the left point (side -1) gets
        // +TripleShotAngle and leans left, the right one the opposite.
        point.GetTransform().SetLocalEulerAngles({0, 0, -side * TripleShotAngle});
        tripleShotPoints.push_back(&point.GetTransform());
    }
    root.AddComponent<ShootSystem>().SetParts(gun, laser, std::move(tripleShotPoints));
}

} // namespace Veltmoor::Templates
