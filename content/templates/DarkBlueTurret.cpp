/*
 * Assembles a three-wheeled turret from the shared Turret steps and gives its animation component
 * the wheels to roll. Both registering methods load the shared pictures and hand Build a body
 * texture, either the stock one or one painted in a given colour. Build keeps a fixed order:
 * Turret::Begin yields the parts, sprites are added to them, and Turret::Finish closes with the
 * animations component.
 */
#include "content/templates/DarkBlueTurret.h"

#include "content/templates/Turret.h"
#include "game/player/DarkBlueTurretAnimations.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <vector>

namespace Veltmoor::Templates
{

namespace
{
constexpr float wheelSpacing = 0.56f;
// Degrees per world unit that roll a wheel of this radius without slipping: 360 / (2 pi r).
constexpr float speedRotationWheel = 360.0f / (2.0f * 3.14159265f * TurretLook::WheelSize.x / 2);

void Build(Platform::GameObject& root, const TurretLook::Textures& textures, Platform::TextureId body)
{
    // Half the wheel's height puts the lower edge of the wheels at y = 0.
    const float axle = TurretLook::WheelSize.y / 2;
    const float guardY = TurretLook::WheelSize.y - 0.02f;
    // The height handed over lies 0.06 below the mudguard's upper edge, because guardY is the
    // mudguard's centre.
    Turret::Parts parts =
        Turret::Begin(root, textures, body, guardY + TurretLook::MudguardSize.y / 2 - 0.06f);
    std::vector<Platform::Transform*> wheels;
    for (const float x : {-wheelSpacing, 0.0f, wheelSpacing})
        wheels.push_back(
            &Turret::AddSprite(parts, "Wheel", textures.wheel, TurretLook::WheelSize, {x, axle, 0}, 14)
                 .GetTransform());
    // Order 15 draws the mudguard over the wheels' 14, so it covers their tops.
    Turret::AddSprite(parts, "Mudguard", textures.mudguard, TurretLook::MudguardSize, {0, guardY, 0}, 15);
    auto& animations = root.AddComponent<DarkBlueTurretAnimations>();
    // For a wheel 0.5 units across, the speed would be 360 / 1.571, about 229 degrees per unit
    // travelled.
    animations.SetWheels(std::move(wheels), speedRotationWheel);
    Turret::Finish(parts, textures, animations);
}
} // namespace

void DarkBlueTurret::Register(Platform::Scene& scene, Platform::TextureStore& textures)
{
    const TurretLook::Textures looks = TurretLook::Load(textures);
    scene.RegisterTemplate(Name,
                           [looks](Platform::GameObject& root) { Build(root, looks, looks.darkBlueBody); });
}

void DarkBlueTurret::RegisterRepainted(Platform::Scene& scene, Platform::TextureStore& textures,
                                       const std::string& name, Platform::Color body)
{
    const TurretLook::Textures looks = TurretLook::Load(textures);
    // The same name goes to the painted body and to the template, so one skin name identifies
    // both.
    const Platform::TextureId painted = TurretLook::LoadBody(textures, body, name);
    scene.RegisterTemplate(name,
                           [looks, painted](Platform::GameObject& root) { Build(root, looks, painted); });
}

} // namespace Veltmoor::Templates
