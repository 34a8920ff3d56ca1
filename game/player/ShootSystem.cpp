/*
 * Switches a turret's gun and laser on level and bonus events, and polls the gun each frame while
 * the player is alive and touching the screen. SetParts supplies the weapons and Initialize the
 * services and event connections. Each level start reloads the gun's numbers and then enables it;
 * a laser bonus disables it until the laser reports its end.
 */
#include "game/player/ShootSystem.h"

#include "game/economy/BulletsPerSecond.h"
#include "game/economy/Upgrades.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/events/LaserBonusEvent.h"
#include "game/level/Level.h"
#include "game/player/FingerTracker.h"
#include "game/player/LaserGun.h"
#include "game/player/Player.h"
#include "game/player/PlayerGun.h"
#include "game/player/TurretAnimations.h"

namespace Veltmoor
{

void ShootSystem::SetParts(PlayerGun& gun, ::Veltmoor::LaserGun& laserGun,
                           std::vector<Platform::Transform*> tripleShotPoints)
{
    this->gun = &gun;
    this->laserGun = &laserGun;
    this->tripleShotPoints = std::move(tripleShotPoints);
}

void ShootSystem::Initialize(Player& player, FingerTracker& fingerTracker, Upgrades& upgrades,
                             BulletsPerSecond& bulletsPerSecond, Level& level,
                             const GameCameraData& gameCameraData, CommonShootSystem& commonShootSystem)
{
    this->player = &player;
    this->fingerTracker = &fingerTracker;
    this->upgrades = &upgrades;
    this->bulletsPerSecond = &bulletsPerSecond;
    this->commonShootSystem = &commonShootSystem;
    // Needs SetParts to have run already: a laser gun supplied later would miss its camera data.
    if (laserGun) laserGun->Initialize(gameCameraData);
    levelStarted = level.OnLevelStarted().Connect<&ShootSystem::StartLevel>(this);
    levelEnded = level.OnLevelEnded().Connect<&ShootSystem::DisableAll>(this);
    if (EventsBus* bus = EventsBus::Instance()) laserBonus = bus->Subscribe<&ShootSystem::SetLaser>(this);
}

void ShootSystem::StartLevel()
{
    // Numbers first, then the switch, so the gun is enabled with the current upgrades.
    InitializePlayerGun();
    EnableGun();
}

void ShootSystem::InitializePlayerGun()
{
    // Skipped as a whole until both SetParts and Initialize have run, since the gun needs all
    // three services together.
    if (gun && upgrades && bulletsPerSecond && commonShootSystem)
        gun->Initialize(bulletsPerSecond->Count(), upgrades->Firepower(), *commonShootSystem);
}

void ShootSystem::EnableGun()
{
    if (gun) gun->ChangeShootSystemState(true);
}

void ShootSystem::DisableGun()
{
    if (gun) gun->ChangeShootSystemState(false);
}

void ShootSystem::DisableAll()
{
    DisableGun();
    if (laserGun) laserGun->ForceDeactivate();
}

void ShootSystem::SetLaser(const LaserBonusEvent&)
{
    DisableGun();
    if (!laserGun) return;
    laserGun->Activate();
    // One listener, however many bonuses: each would only enable the gun again.
    laserEnded = laserGun->OnDeactivated().Connect<&ShootSystem::EnableGun>(this);
}

const PlayerShellSettings* ShootSystem::ShellSettings() const
{
    return gun ? gun->PlayerShellSettings() : nullptr;
}

void ShootSystem::Update()
{
    // A turret whose shooting was never wired has no player or tracker and simply stays idle.
    if (!player || !gun || !fingerTracker) return;
    // The gun's timer runs only while a finger is down.
    if (player->State() == Player::PlayerState::Dead || !fingerTracker->IsTracking()) return;
    // The recoil starts only when Shoot returns true, and the shot delay is its full length: 0.2
    // seconds gives 0.1 down and 0.1 back.
    if (gun->Shoot())
        if (TurretAnimations* animations = player->TurretAnimations()) animations->Shoot(gun->ShootDelay());
}

} // namespace Veltmoor
