/*
 * Measures an element's local-to-screen map by projecting its pivot and one far point along each
 * axis.
 */
#include "platform/ui/ScreenMap.h"

#include "platform/ui/RectTransform.h"

namespace Veltmoor::Platform
{

UiPainter::Space ScreenMapOf(RectTransform& rt, const Canvas* canvas)
{
    constexpr float reach = 1024.0f;
    const Vector2 local[3] = {{0, 0}, {reach, 0}, {0, reach}};
    Vector2 screen[3];
    rt.LocalToScreen(local, screen, canvas);
    UiPainter::Space s;
    s.origin = screen[0];
    // Scales back to pixels per unit: 512 pixels across 1024 units gives 0.5.
    s.axisX = (screen[1] - screen[0]) * (1.0f / reach);
    s.axisY = (screen[2] - screen[0]) * (1.0f / reach);
    return s;
}

UiPainter::Space ScreenMapOf(RectTransform& rt)
{
    return ScreenMapOf(rt, rt.RootCanvas());
}

} // namespace Veltmoor::Platform
