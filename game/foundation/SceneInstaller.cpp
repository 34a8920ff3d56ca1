/*
 * Passes on the camera's half extents as read at construction: orthographic size 5 at aspect 1.6
 * gives half width 8.
 */
#include "game/foundation/SceneInstaller.h"

#include "platform/di/Container.h"
#include "platform/render/Camera.h"

namespace Veltmoor
{

SceneInstaller::SceneInstaller(Platform::Camera& gameCamera)
    : gameCameraData(&gameCamera, gameCamera.Aspect() * gameCamera.orthographicSize,
                     gameCamera.orthographicSize)
{
}

void SceneInstaller::Install(Platform::Container& container)
{
    container.BindInstance(gameCameraData);
}

} // namespace Veltmoor
