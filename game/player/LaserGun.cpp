/*
 * Runs the beam by switching its own object on and off. While it is on, Update adds up frame time
 * until the settings' duration is reached, and trigger contacts deal the hits.
 */
#include "game/player/LaserGun.h"

#include "game/enemies/IHit.h"
#include "game/foundation/GameCameraData.h"
#include "game/player/LaserGunSettings.h"
#include "game/player/Player.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace Veltmoor
{

void LaserGun::Initialize(const GameCameraData& gameCameraData)
{
    if (!laser) return;
    const Platform::Vector3 scale = laser->LocalScale();
    laser->SetLocalScale({scale.x, 2.0f * gameCameraData.HalfScreenHeight(), scale.z});
}

void LaserGun::Activate()
{
    GetGameObject().SetActive(true);
}

void LaserGun::ForceDeactivate()
{
    // laserTimer stays: with a duration of 5 s, a beam cut at 3 s lasts 2 s after the next
    // Activate.
    GetGameObject().SetActive(false);
}

bool LaserGun::IsActive() const
{
    return GetGameObject().ActiveSelf();
}

void LaserGun::Update()
{
    laserTimer += GetTime().DeltaTime();
    if (settings && laserTimer >= settings->Duration())
    {
        GetGameObject().SetActive(false);
        // Zeroed before the event, so a listener that calls Activate gets a full period.
        laserTimer = 0.0f;
        onDeactivated.Invoke();
    }
}

void LaserGun::OnTriggerEnter(Platform::Collider& other)
{
    Platform::GameObject& root = other.GetGameObject().Root();
    if (root.GetComponent<Player>()) return;
    if (IHit* hit = root.GetComponent<IHit>()) hit->Hit(HitType::OneShot, 0);
}

} // namespace Veltmoor
