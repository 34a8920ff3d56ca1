/*
 * Resizes a trigger box and moves it beside a view centred on x = 0.
 */
#include "game/enemies/EdgeTrigger.h"

#include "game/foundation/GameCameraData.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Transform.h"

namespace Veltmoor
{

void EdgeTrigger::Place(Platform::BoxCollider& box, Side side, const GameCameraData& camera)
{
    const float s = side == Side::Left || side == Side::Down ? -1.0f : 1.0f;
    const float width = box.Size().x;
    box.SetSize({width, 2.0f * camera.HalfScreenHeight()});
    // For an unscaled box of width 2 and a half screen width of 9, the right centre is 1 + 9 = 10,
    // spanning 9 to 11.
    box.GetTransform().SetPosition({s * (width * 0.5f + camera.HalfScreenWidth()), 0.0f, 0.0f});
}

} // namespace Veltmoor
