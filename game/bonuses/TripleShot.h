#pragma once
// The triple shot: from its event until the level ends, one more shell from each of the turret's
// triple-shot muzzles at its own rate while a finger is down. Its volley is built at every level start
// and when a companion takes the turret's place, so a firepower bought mid-level waits for the next start.
#include "game/player/ShootPreparer.h"
#include "platform/core/Connection.h"
#include "platform/di/IDisposable.h"
#include "platform/di/ITickable.h"

#include <optional>
#include <tuple>

namespace Veltmoor
{

namespace Platform
{
class Scene;
}

class CommonShootSystem;
class FingerTracker;
class Level;
class Player;
class TripleShotBonusEvent;
class TripleShotSettings;
class Upgrades;

class TripleShot final : public Platform::ITickable, public Platform::IDisposable
{
public:
    static constexpr float OneSecond = 1.0f;

    using Dependencies = std::tuple<Level&, FingerTracker&, const TripleShotSettings&, Upgrades&,
                                    CommonShootSystem&, Player&, Platform::Scene&>;
    /// Everything given must outlive the service.
    TripleShot(Level& level, FingerTracker& fingerTracker, const TripleShotSettings& settings,
               Upgrades& upgrades, CommonShootSystem& commonShootSystem, Player& player,
               Platform::Scene& scene);

    bool IsActive() const { return isActive; }
    /// The volley of now, or none before the first level start.
    const ShootPreparer* Preparer() const { return shootPreparer ? &*shootPreparer : nullptr; }

    void InitializeShoot();
    void Tick() override;
    void Dispose() override;

private:
    void Activate(const TripleShotBonusEvent&) { isActive = true; }
    void Deactivate() { isActive = false; }

    Level& level;
    FingerTracker& fingerTracker;
    const TripleShotSettings& settings;
    Upgrades& upgrades;
    CommonShootSystem& commonShootSystem;
    Player& player;
    Platform::Scene& scene;
    std::optional<ShootPreparer> shootPreparer;
    bool isActive = false;
    Platform::Connection bonus, started, ended, replaced;
};

} // namespace Veltmoor
