#include "game/enemies/ZombiePositionAdjuster.h"

#include "game/enemies/Ragdoll.h"
#include "game/enemies/Zombie.h"
#include "game/foundation/GameCameraData.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Veltmoor
{

namespace
{
// One unit inside the edge the value lies beyond; a value within the edges stays as it is.
float PullInside(float value, float bodyValue, float half)
{
    if (bodyValue > half) return half - 1.0f;
    if (bodyValue < -half) return 1.0f - half;
    return value;
}
} // namespace

Platform::Vector3 ZombiePositionAdjuster::CalculateSpawnPosition(const GameCameraData& cameraData,
                                                                 Zombie& zombie,
                                                                 Platform::Vector3 newZombiePosition)
{
    const float w = cameraData.HalfScreenWidth();
    const float h = cameraData.HalfScreenHeight();
    Platform::Transform& root = zombie.GetTransform();
    const Platform::Vector3 own = root.Position();
    for (const Platform::Rigidbody* body : zombie.GetRagdoll().Rigidbodies())
    {
        // The transform, not the Box2D body: a child placed this frame has not been stepped yet.
        const Platform::Vector3 at = body->GetTransform().Position();
        const Platform::Vector3 corrected{PullInside(newZombiePosition.x, at.x, w),
                                          PullInside(newZombiePosition.y, at.y, h), newZombiePosition.z};
        if (corrected.x == own.x && corrected.y == own.y && corrected.z == own.z) continue;
        // The bones hang below the zombie's object, so moving it moves every bone by the same offset and
        // the pose survives; moving each bone to the corrected point would fold the ragdoll into one spot
        // and the joints would fling it apart on the next step.
        root.SetPosition(corrected);
        return corrected;
    }
    return newZombiePosition;
}

} // namespace Veltmoor
