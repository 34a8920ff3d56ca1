/*
 * Fires the bonus volley on top of normal shooting. Two things are kept apart: isActive, switched
 * on by the bonus event and off at level end, and shootPreparer, the volley rebuilt for the
 * current turret. Tick needs both, plus a running game and a tracked finger, before it passes
 * frame time to the preparer.
 */
#include "game/bonuses/TripleShot.h"

#include "game/bonuses/TripleShotSettings.h"
#include "game/economy/Upgrades.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/events/TripleShotBonusEvent.h"
#include "game/level/Level.h"
#include "game/player/FingerTracker.h"
#include "game/player/Player.h"
#include "game/player/ShootSystem.h"
#include "game/player/Turret.h"
#include "game/player/TurretHolder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

namespace Veltmoor
{

TripleShot::TripleShot(Level& level, FingerTracker& fingerTracker, const TripleShotSettings& settings,
                       Upgrades& upgrades, CommonShootSystem& commonShootSystem, Player& player,
                       Platform::Scene& scene)
    : level(level), fingerTracker(fingerTracker), settings(settings), upgrades(upgrades),
      commonShootSystem(commonShootSystem), player(player), scene(scene)
{
    if (EventsBus* bus = EventsBus::Instance()) bonus = bus->Subscribe<&TripleShot::Activate>(this);
    started = level.OnLevelStarted().Connect<&TripleShot::InitializeShoot>(this);
    ended = level.OnLevelEnded().Connect<&TripleShot::Deactivate>(this);
    // A turret swap rebuilds the volley without touching isActive, so a running bonus carries on
    // from the new turret's muzzles.
    if (::Veltmoor::TurretHolder* holder = player.TurretHolder())
        replaced = holder->OnReplaceToSecondTurretChanged().Connect<&TripleShot::InitializeShoot>(this);
}

void TripleShot::InitializeShoot()
{
    // Cleared before the lookups, so when no turret or shoot system is found Tick has nothing to
    // fire instead of using the old turret's data.
    shootPreparer.reset();
    ::Veltmoor::TurretHolder* holder = player.TurretHolder();
    ::Veltmoor::Turret* turret = holder ? holder->CurrentTurret() : nullptr;
    ShootSystem* shootSystem =
        turret ? turret->GetGameObject().GetComponentInChildren<ShootSystem>(true) : nullptr;
    if (!shootSystem) return;
    ShootData data;
    data.ShellSettings = shootSystem->ShellSettings();
    data.SpawnPoints = shootSystem->TripleShotPoints();
    data.ShellsInRow = 1;
    data.Firepower = upgrades.Firepower();
    data.ShellsOffsetX = 0;
    // The rate becomes a pause between volleys: 4 per second gives 0.25 seconds. Settings that
    // were read have a rate above 0, which keeps this division valid.
    shootPreparer.emplace(commonShootSystem, std::move(data), OneSecond / settings.shellsPerSecond);
}

void TripleShot::Tick()
{
    // While any condition fails the preparer gets no time at all, so lifting the finger does not
    // build up volleys for later.
    if (level.LevelState() != LevelState::Game || !isActive || !fingerTracker.IsTracking() || !shootPreparer)
        return;
    shootPreparer->Tick(scene.GetTime().DeltaTime());
}

void TripleShot::Dispose()
{
    bonus.Disconnect();
    started.Disconnect();
    ended.Disconnect();
    replaced.Disconnect();
}

} // namespace Veltmoor
