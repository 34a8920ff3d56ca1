#pragma once
// The shooting of one turret: its main gun fires while a finger is down and the player lives, with the
// rate and damage of the upgrades read at every level start; the laser bonus replaces the gun for its
// duration; a level's end silences both.
#include "platform/core/Connection.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Veltmoor
{

namespace Platform
{
class Transform;
}

class BulletsPerSecond;
class CommonShootSystem;
class FingerTracker;
class GameCameraData;
class LaserBonusEvent;
class LaserGun;
class Level;
class Player;
class PlayerGun;
class PlayerShellSettings;
class Upgrades;

class ShootSystem final : public Platform::Component
{
public:
    /// Editor references, given by the template: all in this object's tree.
    void SetParts(PlayerGun& gun, ::Veltmoor::LaserGun& laserGun,
                  std::vector<Platform::Transform*> tripleShotPoints);

    /// Once, by the turret factory. Everything given must outlive this component; the wiring goes with it.
    void Initialize(Player& player, FingerTracker& fingerTracker, Upgrades& upgrades,
                    BulletsPerSecond& bulletsPerSecond, Level& level, const GameCameraData& gameCameraData,
                    CommonShootSystem& commonShootSystem);

    /// The gun's rate, cycle and damage from the upgrades as they stand now.
    void InitializePlayerGun();
    void EnableGun();
    void DisableGun();
    /// The gun off and the laser off at once.
    void DisableAll();
    /// The laser bonus: the gun stops, the laser goes on and gives the gun back when it ends.
    void SetLaser(const LaserBonusEvent&);

    PlayerGun* Gun() const { return gun; }
    ::Veltmoor::LaserGun* LaserGun() const { return laserGun; }
    const PlayerShellSettings* ShellSettings() const;
    const std::vector<Platform::Transform*>& TripleShotPoints() const { return tripleShotPoints; }

    void Update() override;

private:
    void StartLevel();

    PlayerGun* gun = nullptr;
    ::Veltmoor::LaserGun* laserGun = nullptr;
    std::vector<Platform::Transform*> tripleShotPoints;
    Player* player = nullptr;
    FingerTracker* fingerTracker = nullptr;
    Upgrades* upgrades = nullptr;
    BulletsPerSecond* bulletsPerSecond = nullptr;
    CommonShootSystem* commonShootSystem = nullptr;
    Platform::Connection levelStarted, levelEnded, laserBonus, laserEnded;
};

} // namespace Veltmoor
