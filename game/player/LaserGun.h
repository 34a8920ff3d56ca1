#pragma once
// The laser bonus: a beam from the muzzle to the top of the screen that kills whatever it touches at
// once, the player's own turret excepted. It sits on its own object below the turret, inactive while off.
#include "game/player/Gun.h"
#include "platform/core/Event.h"
#include "platform/scene/Injector.h"

namespace Veltmoor
{

namespace Platform
{
class Transform;
}

class GameCameraData;
class LaserGunSettings;

class LaserGun final : public Gun
{
public:
    /// Injection method; the settings must outlive the gun.
    void Construct(const LaserGunSettings& settings) { this->settings = &settings; }
    void OnInject(Platform::Injector& injector) override { injector.Call(this, &LaserGun::Construct); }

    /// Editor reference: the beam's sprite, in this object's tree, one unit tall before scaling.
    void SetLaser(Platform::Transform& laser) { this->laser = &laser; }

    /// Stretches the beam over the screen's height.
    void Initialize(const GameCameraData& gameCameraData);
    /// Turns the beam on; it goes off by itself after the settings' duration and raises OnDeactivated.
    void Activate();
    /// Turns the beam off at once (level end), keeping its elapsed time and raising nothing.
    void ForceDeactivate();
    bool IsActive() const;
    float LaserTimer() const { return laserTimer; }

    Platform::Event<>& OnDeactivated() { return onDeactivated; }

    void Update() override;
    void OnTriggerEnter(Platform::Collider& other) override;

private:
    const LaserGunSettings* settings = nullptr;
    Platform::Transform* laser = nullptr;
    float laserTimer = 0.0f;
    Platform::Event<> onDeactivated;
};

} // namespace Veltmoor
