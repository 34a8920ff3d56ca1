#include "game/enemies/SecondBoss.h"

#include "game/balance/RemoteLevelSettings.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Injector.h"
#include "platform/scene/Transform.h"

namespace Veltmoor
{

void SecondBoss::OnInject(Platform::Injector& injector)
{
    injector.Call(this, &SecondBoss::Construct);
}

void SecondBoss::Construct(const SecondBossSettings& settings)
{
    secondSettings = &settings;
    FirstBoss::Construct(settings);
}

void SecondBoss::Showed()
{
    if (collider) collider->SetTrigger(false);
    InvokeShowedEvent();
}

void SecondBoss::CountToSpawn()
{
    if (!remoteLevelSettings || !secondSettings) return;
    const int maxOnScreen = remoteLevelSettings->MaxOnScreen();
    if (!isZombieVolley)
    {
        spawnTimer += DeltaTime();
        if (StacksCount() >= maxOnScreen || !InSpawnArea() || spawnTimer < First().SpawnZombieDelay()) return;
        spawnTimer = 0.0f;
        isZombieVolley = true;
        return;
    }
    // Inside a volley the boss may leave its rectangle: the zombies already promised still come, pulled
    // inside the screen.
    volleyTimer += DeltaTime();
    if (volleyTimer >= secondSettings->ZombieVolleyDelay() && StacksCount() < maxOnScreen)
    {
        volleyTimer = 0.0f;
        SpawnZombie(true);
    }
    if (StacksCount() >= maxOnScreen)
    {
        isZombieVolley = false;
        volleyTimer = secondSettings->ZombieVolleyDelay(); // the next volley's first zombie comes at once
    }
}

void SecondBoss::Shoot()
{
    if (!secondSettings) return;
    if (!isShootVolley)
    {
        shootTimer += DeltaTime();
        // Too low, the volley would land on the turret point-blank: the timer keeps growing meanwhile.
        if (shootTimer < First().ShootDelay() || GetTransform().Position().y < First().MinDistanceToDown())
            return;
        isShootVolley = true;
        shootTimer = 0.0f;
        return;
    }
    shootVolleyTimer += DeltaTime();
    if (shootVolleyTimer < secondSettings->BulletVolleyDelay()) return;
    shootVolleyTimer = 0.0f;
    FireNext();
    if (lastSpawnShootIndex == 0) isShootVolley = false; // the last shoot point has fired
}

} // namespace Veltmoor
