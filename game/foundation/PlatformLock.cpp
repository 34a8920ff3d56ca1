/*
 * Sets the wall's x once, on waking, from the half width at that moment; nothing here follows
 * later changes.
 */
#include "game/foundation/PlatformLock.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace Veltmoor
{

void PlatformLock::Awake()
{
    // Injection must come before Awake, or the wall keeps its position.
    if (gameCameraData == nullptr)
    {
        Platform::Log::Error("PlatformLock on '", GetGameObject().Name(),
                             "' was not injected with GameCameraData");
        return;
    }
    Platform::Vector3 position = GetTransform().Position();
    const float halfWidth = gameCameraData->HalfScreenWidth();
    position.x = side == Side::Right ? halfWidth : -halfWidth;
    GetTransform().SetPosition(position);
}

} // namespace Veltmoor
