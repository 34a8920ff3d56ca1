#include "content/PlayerObjects.h"

#include "content/templates/YellowTurret.h"
#include "game/player/Player.h"
#include "game/player/PlayerIdleTween.h"
#include "game/player/PlayerObserver.h"
#include "game/player/TurretHolder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor
{

Platform::GameObject& PlayerObjects::Build(Platform::Scene& scene, float groundTop)
{
    // One object for all four, so the sway and the steering move the same turret and a level starts where
    // the sway left it.
    Platform::GameObject& go = scene.CreateObject("Player");
    go.GetTransform().SetPosition({0.0f, groundTop, 0.0f});
    auto& holder = go.AddComponent<TurretHolder>();
    holder.SetStartTurret(Templates::YellowTurret::Name); // until the skins choose one
    auto& player = go.AddComponent<Player>();
    player.SetTurretHolder(holder);
    auto& sway = go.AddComponent<PlayerIdleTween>();
    sway.SetTurretHolder(holder);
    go.AddComponent<PlayerObserver>().SetParts(player, sway);
    return go;
}

} // namespace Veltmoor
