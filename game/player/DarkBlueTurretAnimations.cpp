#include "game/player/DarkBlueTurretAnimations.h"

#include "platform/core/Mathf.h"
#include "platform/scene/Transform.h"

namespace Veltmoor
{

void DarkBlueTurretAnimations::SetWheels(std::vector<Platform::Transform*> wheels, float speedRotationWheel)
{
    this->wheels = std::move(wheels);
    this->speedRotationWheel = speedRotationWheel;
}

void DarkBlueTurretAnimations::Move(Platform::Vector2 lastPosition, Platform::Vector2 newPosition)
{
    // Angles grow counter-clockwise, so travel to the right turns the wheels clockwise: they roll.
    const float degrees = (lastPosition.x - newPosition.x) * speedRotationWheel;
    if (degrees == 0.0f) return;
    for (Platform::Transform* wheel : wheels)
    {
        Platform::Vector3 euler = wheel->LocalEulerAngles();
        euler.z = Platform::Mathf::WrapAngle(euler.z + degrees); // a long run keeps its precision
        wheel->SetLocalEulerAngles(euler);
    }
}

} // namespace Veltmoor
