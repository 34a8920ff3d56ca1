/*
 * Fits one screen-edge wall to the camera when its dependencies are injected. The side picks which
 * axis carries the thickness and the sign of the offset from the centre.
 */
#include "game/enemies/Wall.h"

#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Injector.h"

namespace Veltmoor
{

void Wall::OnInject(Platform::Injector& injector)
{
    injector.Call(this, &Wall::Construct);
}

void Wall::Construct(const GameCameraData& camera, const ArenaSettings&)
{
    gameCameraData = camera;
    const float w = camera.HalfScreenWidth(), h = camera.HalfScreenHeight();
    const float s = side == ::Veltmoor::Side::Left || side == ::Veltmoor::Side::Down ? -1.0f : 1.0f;
    Platform::Transform& t = GetTransform();
    if (side == ::Veltmoor::Side::Left || side == ::Veltmoor::Side::Right)
    {
        box->SetSize({DefaultWallSize + maximizeSize.x, 2.0f * h + maximizeSize.y});
        // With a half width of 5 and no extras the centre lies at 5.5, so the inner face is at 5;
        // half of any extra width moves it outward too.
        t.SetPosition(
            Platform::Vector3{s * (w + DefaultWallSize * 0.5f + maximizeSize.x * 0.5f), 0.0f, 0.0f} +
            offsetPosition);
    }
    else
    {
        const Platform::Vector2 size{2.0f * w + maximizeSize.x, DefaultWallSize + maximizeSize.y};
        box->SetSize(size);
        // Puts the box's lower edge at the transform's own height.
        box->SetCenter({box->Center().x, size.y * 0.5f});
        t.SetPosition(Platform::Vector3{0.0f, s * h, 0.0f} + offsetPosition);
    }
}

} // namespace Veltmoor
