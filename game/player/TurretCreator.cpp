/*
 * Instantiates a turret template under a parent, checks its root, centres it and wires its
 * shooting when the creator holds the services.
 */
#include "game/player/TurretCreator.h"

#include "game/foundation/ConfigurationError.h"
#include "game/player/ShootSystem.h"
#include "game/player/Turret.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor
{

Turret& TurretCreator::CreateTurret(const std::string& turretAsset, Platform::Transform& parent)
{
    Platform::GameObject& object = scene.Instantiate(turretAsset, &parent.GetGameObject());
    Turret* turret = object.GetComponent<Turret>();
    if (!turret)
    {
        // Destroyed before the throw, so the rejected copy does not stay under the parent.
        scene.Destroy(object);
        throw ConfigurationError("the template '" + turretAsset + "' has no Turret on its root");
    }
    object.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    // `shooting` is empty when the creator was given only a scene; the turret is still returned,
    // with its ShootSystem idle.
    if (ShootSystem* shootSystem = object.GetComponent<ShootSystem>(); shootSystem && shooting)
        shootSystem->Initialize(shooting->player, shooting->fingerTracker, shooting->upgrades,
                                shooting->bulletsPerSecond, shooting->level, shooting->gameCameraData,
                                shooting->commonShootSystem);
    return *turret;
}

} // namespace Veltmoor
