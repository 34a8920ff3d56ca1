#pragma once
// The turret's main gun. Its rate is the bullets-per-second count of the fire-rate level: up to ten
// volleys a second, and above ten the extra shells ride along in the volleys of a one-second cycle
// (15 a second fires rows of 2, 2, 2, 2, 2, 1, 1, 1, 1, 1 at ten volleys a second).
#include "game/player/Gun.h"
#include "game/player/ShootData.h"
#include "platform/scene/Injector.h"

#include <vector>

namespace Veltmoor
{

namespace Platform
{
class Transform;
}

class CommonShootSystem;
class PlayerShellSettings;

class PlayerGun final : public Gun
{
public:
    static constexpr float OneSecond = 1.0f;
    static constexpr int MaxRowsInSecond = 10;

    /// Injection method: the shells it fires, which must outlive the gun.
    void Construct(const ::Veltmoor::PlayerShellSettings& settings);
    void OnInject(Platform::Injector& injector) override { injector.Call(this, &PlayerGun::Construct); }
    /// Editor values, given by the template: the muzzle (in this object's tree) and the extra gap between
    /// the shells of a row, world units.
    void SetParts(Platform::Transform& shootPoint, float shellOffsetX);
    const ::Veltmoor::PlayerShellSettings* PlayerShellSettings() const { return playerShellSettings; }

    /// At every level start: the rate and cycle from `shellsPerSecond`, the damage `firepower` taken now
    /// (a firepower bought during a level counts from the next). A count of 0 or less still fires a volley
    /// a second, of no shells. `commonShootSystem` must outlive the gun.
    void Initialize(int shellsPerSecond, int firepower, CommonShootSystem& commonShootSystem);

    /// Advances the timer by this frame's time; fires the next volley of the cycle once the delay is
    /// reached (the excess dropped) and returns true then. Never fires while disabled.
    bool Shoot();
    /// The same with the time given, for tests and tools.
    bool Shoot(float deltaTime);
    /// Enables or disables firing and zeroes the timer.
    void ChangeShootSystemState(bool state);

    bool GunEnabled() const { return enable; }
    float ShootDelay() const { return shootDelay; }
    int Firepower() const { return firepower; }
    const std::vector<int>& ShellsArray() const { return shellsArray; }

private:
    const ::Veltmoor::PlayerShellSettings* playerShellSettings = nullptr;
    ShootData volley;    // the muzzle kept in it, so a volley allocates nothing
    bool enable = false; // no rate before the first level start
    CommonShootSystem* commonShootSystem = nullptr;
    int firepower = 0;
    std::vector<int> shellsArray;
    int clampedShellsPerSecond = 0;
    int shootCount = 0;
    float shootTimer = 0.0f;
    float shootDelay = OneSecond;
};

} // namespace Veltmoor
