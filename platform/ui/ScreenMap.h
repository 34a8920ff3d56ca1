#pragma once
// An element's local → screen map as the painter takes it, found through the element's hierarchy and
// canvas.
#include "platform/ui/UiPainter.h"

namespace Veltmoor::Platform
{

class Canvas;
class RectTransform;

/// `rt`'s local units → screen pixels, sampled at three points (the canvas projection is affine) a long
/// way apart: a difference of two screen positions a unit apart keeps their rounding, which on a small
/// element far across the screen is enough to tell one frame's map from the next's. `canvas` must be
/// rt.RootCanvas(), for a caller that already knows it.
UiPainter::Space ScreenMapOf(RectTransform& rt, const Canvas* canvas);
/// The same, finding the canvas.
UiPainter::Space ScreenMapOf(RectTransform& rt);

} // namespace Veltmoor::Platform
