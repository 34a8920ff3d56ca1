#pragma once
// The numbers of an orthographic 2D view: where it looks, how much of the world it shows and on how
// many pixels. Converts between world units (y up) and game-viewport pixels (y down, origin top-left).
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"

namespace Veltmoor::Platform
{

struct CameraView
{
    /// World point at the centre of the viewport.
    Vector2 position;
    /// Half the viewport's height in world units; values <= 0 read as a tiny positive size.
    float orthographicSize = 9.6f;
    /// Game-viewport size in pixels; a zero size reads as 1 pixel so conversions stay finite.
    Vector2 viewportSize{1080.0f, 1920.0f};

    /// Width over height of the viewport.
    float Aspect() const;
    float PixelsPerUnit() const;
    Vector2 WorldToScreen(Vector2 world) const;
    Vector2 ScreenToWorld(Vector2 screen) const;
    /// The world rectangle the viewport shows (lower-left corner, y up).
    Rect WorldBounds() const;

    /// The largest rectangle of aspect `aspect` (width / height) centred in an output of
    /// `outputWidth` x `outputHeight` pixels, in whole pixels; the rest is drawn as black bars.
    /// Empty for an empty output or a non-positive aspect.
    static Rect Letterbox(int outputWidth, int outputHeight, float aspect = 9.0f / 16.0f);
};

} // namespace Veltmoor::Platform
