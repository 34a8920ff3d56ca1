/*
 * Leaves the centring calculation to the scroll view and returns its answer unchanged.
 */
#include "game/foundation/UIExtensions.h"

#include "platform/ui/ScrollView.h"

namespace Veltmoor
{

float UIExtensions::ScrollToCeneter(Platform::ScrollView& scrollRect, Platform::RectTransform& target)
{
    return scrollRect.NormalizedPositionToCenter(target);
}

} // namespace Veltmoor
