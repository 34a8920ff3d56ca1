/*
 * Converts between world units and viewport pixels with one scale for both axes, taken from the
 * height; the width only sets the horizontal centre and extent. Sizes pass through the fallback
 * helpers first, so the scale never divides by zero.
 */
#include "platform/render/CameraView.h"

#include <algorithm>
#include <cmath>

namespace Veltmoor::Platform
{

namespace
{
constexpr float MinSize = 1e-4f;
float SafeHeight(const CameraView& v)
{
    return v.viewportSize.y > 0 ? v.viewportSize.y : 1.0f;
}
float SafeWidth(const CameraView& v)
{
    return v.viewportSize.x > 0 ? v.viewportSize.x : 1.0f;
}
float SafeSize(const CameraView& v)
{
    return v.orthographicSize > MinSize ? v.orthographicSize : MinSize;
}
} // namespace

float CameraView::Aspect() const
{
    return SafeWidth(*this) / SafeHeight(*this);
}

float CameraView::PixelsPerUnit() const
{
    // The full height spans twice the orthographic size: 1920 pixels at size 9.6 give 100 pixels
    // per unit.
    return SafeHeight(*this) / (2.0f * SafeSize(*this));
}

Vector2 CameraView::WorldToScreen(Vector2 world) const
{
    const float ppu = PixelsPerUnit();
    // Y is subtracted because pixels count downwards: with the camera at the origin, 1080 x 1920
    // and size 9.6, world (1, 1) lands on pixel (640, 860).
    return {(world.x - position.x) * ppu + SafeWidth(*this) * 0.5f,
            SafeHeight(*this) * 0.5f - (world.y - position.y) * ppu};
}

Vector2 CameraView::ScreenToWorld(Vector2 screen) const
{
    const float ppu = PixelsPerUnit();
    return {position.x + (screen.x - SafeWidth(*this) * 0.5f) / ppu,
            position.y + (SafeHeight(*this) * 0.5f - screen.y) / ppu};
}

Rect CameraView::WorldBounds() const
{
    const float halfHeight = SafeSize(*this);
    const float halfWidth = halfHeight * Aspect();
    return {position.x - halfWidth, position.y - halfHeight, halfWidth * 2.0f, halfHeight * 2.0f};
}

Rect CameraView::Letterbox(int outputWidth, int outputHeight, float aspect)
{
    // Written as a negated comparison so that a NaN aspect is refused too.
    if (outputWidth <= 0 || outputHeight <= 0 || !(aspect > 0)) return {};
    int width = outputWidth;
    int height = static_cast<int>(std::lround(outputWidth / aspect));
    // Full width is tried first. 1920 x 1080 at 9/16 would need 3413 rows, so it takes all 1080
    // rows and 608 columns, starting at x = 656.
    if (height > outputHeight)
    {
        height = outputHeight;
        width = std::min(outputWidth, static_cast<int>(std::lround(outputHeight * aspect)));
    }
    const int x = (outputWidth - width) / 2;
    const int y = (outputHeight - height) / 2;
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
            static_cast<float>(height)};
}

} // namespace Veltmoor::Platform
