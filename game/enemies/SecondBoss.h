#pragma once
// The second boss kind: the first kind's path, but it throws zombies and fires shells in volleys, and it
// turns solid once it has flown in, so the ragdolls it meets are shoved aside.
#include "game/enemies/FirstBoss.h"
#include "game/enemies/SecondBossSettings.h"

namespace Veltmoor
{

namespace Platform
{
class Collider;
}

class SecondBoss final : public FirstBoss
{
public:
    /// Editor reference, given by the template: the collision box that stops being a trigger.
    void SetCollider(Platform::Collider& box) { collider = &box; }

    void OnInject(Platform::Injector& injector) override;
    /// Injection method; the settings must outlive the boss.
    void Construct(const SecondBossSettings& settings);

    const char* KindName() const override { return "SecondBoss"; }

    void CountToSpawn() override;
    void Shoot() override;

    bool IsZombieVolley() const { return isZombieVolley; }
    bool IsShootVolley() const { return isShootVolley; }

protected:
    void Showed() override;

private:
    const SecondBossSettings* secondSettings = nullptr;
    Platform::Collider* collider = nullptr;
    float volleyTimer = 0.0f;
    float shootVolleyTimer = 0.0f;
    bool isZombieVolley = false;
    bool isShootVolley = false;
};

} // namespace Veltmoor
