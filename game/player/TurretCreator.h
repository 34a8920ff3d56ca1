#pragma once
// Builds turret objects from their templates. Every turret is made here, so this is where each one's
// shooting controller is handed the services it fires with.
#include <optional>
#include <string>
#include <tuple>

namespace Veltmoor
{

namespace Platform
{
class Scene;
class Transform;
} // namespace Platform

class BulletsPerSecond;
class CommonShootSystem;
class FingerTracker;
class GameCameraData;
class Level;
class Player;
class Turret;
class Upgrades;

class TurretCreator
{
public:
    /// What a turret's shooting needs; all must outlive the turrets.
    struct Shooting
    {
        Player& player;
        FingerTracker& fingerTracker;
        Upgrades& upgrades;
        BulletsPerSecond& bulletsPerSecond;
        Level& level;
        const GameCameraData& gameCameraData;
        CommonShootSystem& commonShootSystem;
    };

    using Dependencies = std::tuple<Platform::Scene&, Player&, FingerTracker&, Upgrades&, BulletsPerSecond&,
                                    Level&, const GameCameraData&, CommonShootSystem&>;

    /// Builds in `scene`, which must outlive this service; the turrets' shooting stays unwired.
    explicit TurretCreator(Platform::Scene& scene) : scene(scene) {}
    /// The same, with every turret's shooting wired to the services given (all must outlive it).
    TurretCreator(Platform::Scene& scene, Player& player, FingerTracker& fingerTracker, Upgrades& upgrades,
                  BulletsPerSecond& bulletsPerSecond, Level& level, const GameCameraData& gameCameraData,
                  CommonShootSystem& commonShootSystem)
        : scene(scene), shooting(Shooting{player, fingerTracker, upgrades, bulletsPerSecond, level,
                                          gameCameraData, commonShootSystem})
    {
    }

    /// A copy of the template `turretAsset` under `parent`, at its local origin, its ShootSystem (if it
    /// has one) initialised. Throws std::out_of_range for an unknown template, and ConfigurationError (the
    /// copy destroyed at the end of the frame) for one whose root has no Turret.
    Turret& CreateTurret(const std::string& turretAsset, Platform::Transform& parent);

private:
    Platform::Scene& scene;
    std::optional<Shooting> shooting;
};

} // namespace Veltmoor
