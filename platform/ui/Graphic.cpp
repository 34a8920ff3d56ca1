/*
 * Supplies a graphic's rectangle and its default touch test.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Veltmoor::Platform
{

RectTransform& Graphic::GetRectTransform()
{
    return RectTransform::Of(GetGameObject());
}

bool Graphic::HitsLocal(Vector2 local)
{
    const Rect r = GetRectTransform().GetRect();
    // Edges count as hits: with x 0, width 100 and padding 5, local x from -5 to 105 passes.
    const float p = raycastPadding_;
    return local.x >= r.x - p && local.x <= r.x + r.width + p && local.y >= r.y - p &&
           local.y <= r.y + r.height + p;
}

void Graphic::Awake()
{
    GetRectTransform();
}

} // namespace Veltmoor::Platform
