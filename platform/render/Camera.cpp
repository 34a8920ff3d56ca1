/*
 * Snapshots the transform and viewport into a CameraView on request, and takes or releases the
 * render system's camera slot when enabled or disabled.
 */
#include "platform/render/Camera.h"

#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor::Platform
{

CameraView Camera::View() const
{
    CameraView view;
    view.position = GetTransform().Position().XY();
    view.orthographicSize = orthographicSize;
    view.viewportSize = viewportSize_;
    return view;
}

void Camera::OnEnable()
{
    if (RenderSystem* system = GetScene().GetSystem<RenderSystem>()) system->SetCamera(this);
}

void Camera::OnDisable()
{
    // Clears the slot only while this camera still holds it; one that has since replaced it stays.
    if (system_ && system_->MainCamera() == this) system_->SetCamera(nullptr);
    system_ = nullptr;
}

} // namespace Veltmoor::Platform
