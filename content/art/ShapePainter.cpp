/*
 * Turns signed distances into painted pixels: Fill and Body evaluate a shape at each pixel centre,
 * Coverage makes the distance an opacity, and Blend lays the colour over what the image already
 * holds. The static functions return closures that capture their numbers by value, so shapes can
 * be stored and combined before painting. Painting accumulates, so later calls lie on top.
 */
#include "content/art/ShapePainter.h"

#include <algorithm>
#include <cmath>

namespace Veltmoor
{

using Platform::Color;

namespace
{
float Coverage(float distance)
{
    // The edge is a ramp one pixel wide: -0.5 gives 1, 0 gives one half, and 0.5 gives 0.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}
} // namespace

void ShapePainter::Blend(int x, int y, Color color, float coverage)
{
    const float a = color.a * coverage;
    if (a <= 0) return;
    const Color under = image.Get(x, y);
    // Straight-alpha "over": transparent atlas gutters must not darken the colours at their edge.
    const float out = a + under.a * (1 - a);
    if (out <= 0) return;
    // Dividing by the resulting alpha keeps the colour unpremultiplied: white at 0.5 over a clear
    // pixel stays white with alpha 0.5.
    auto mix = [&](float top, float bottom) { return (top * a + bottom * under.a * (1 - a)) / out; };
    image.Set(x, y, {mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b), out});
}

void ShapePainter::Fill(const Distance& shape, Color color)
{
    // Shapes are asked in design pixels, and the distance is scaled back so the soft edge stays
    // one image pixel wide at any scale.
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            Blend(x, y, color,
                  Coverage(
                      shape((static_cast<float>(x) + 0.5f) / scale, (static_cast<float>(y) + 0.5f) / scale) *
                      scale));
}

void ShapePainter::Body(const Distance& shape, const Look& look)
{
    const Color outline = OutlineOf(look.fill);
    const Color lower = look.fill.Shade(0.8f);
    const Color light = look.fill.Shade(1.22f);
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
        {
            const float px = (static_cast<float>(x) + 0.5f) / scale,
                        py = (static_cast<float>(y) + 0.5f) / scale;
            const float d = shape(px, py);
            const float edge = Coverage(d * scale);
            if (edge <= 0) continue;
            Blend(x, y, outline, edge);
            // Adding the outline width moves the edge inward. The outline colour is already under
            // the whole body, so no gap opens between the two.
            const float inner = Coverage((d + look.outline) * scale);
            if (inner <= 0) continue;
            Color fill = py >= look.shadeFromY ? lower : look.fill;
            // The stripe runs just inside the upper-left edge, as if lit from there.
            if (look.highlight && py < look.shadeFromY)
            {
                // Depth measured from the outline's inner side; the stripe is centred 2.5 deep and
                // reaches about 1.2 either way.
                const float band = -d - look.outline;
                const float stripe = Coverage((std::fabs(band - 2.5f) - 1.2f) * scale);
                const float upperLeft = std::clamp((look.shadeFromY - py) / 6.0f, 0.0f, 1.0f);
                fill = Color::Lerp(fill, light, stripe * upperLeft);
            }
            Blend(x, y, fill, inner);
        }
}

ShapePainter::Distance ShapePainter::RoundedBox(float cx, float cy, float halfWidth, float halfHeight,
                                                float radius)
{
    // A radius beyond the half-size would break the corners; clamped, it gives a capsule.
    radius = std::min({radius, halfWidth, halfHeight});
    return [=](float x, float y)
    {
        const float qx = std::fabs(x - cx) - halfWidth + radius;
        const float qy = std::fabs(y - cy) - halfHeight + radius;
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

ShapePainter::Distance ShapePainter::Ellipse(float cx, float cy, float rx, float ry)
{
    return [=](float x, float y)
    {
        // Scaled-circle distance, corrected by the gradient so edges stay one pixel soft all round.
        const float nx = (x - cx) / rx, ny = (y - cy) / ry;
        const float k = std::hypot(nx, ny);
        const float grad = std::hypot(nx / rx, ny / ry);
        // The gradient vanishes at the centre, where the formula would divide by zero. For a
        // circle the formula reduces to the exact distance minus r.
        if (grad <= 1e-6f) return -std::min(rx, ry);
        return k * (k - 1) / grad;
    };
}

ShapePainter::Distance ShapePainter::Segment(float ax, float ay, float bx, float by, float width)
{
    return [=](float x, float y)
    {
        const float dx = bx - ax, dy = by - ay;
        const float len2 = dx * dx + dy * dy;
        // Clamping to the two ends makes them round; a zero-length stroke becomes a disc around
        // (ax, ay).
        const float t = len2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / len2, 0.0f, 1.0f) : 0.0f;
        return std::hypot(x - (ax + t * dx), y - (ay + t * dy)) - width / 2;
    };
}

ShapePainter::Distance ShapePainter::TornHem(Distance shape, float hemY, float depth, float left, float right,
                                             int teeth)
{
    const float step = (right - left) / static_cast<float>(std::max(1, teeth));
    return [=](float x, float y)
    {
        // A triangle wave: the hem hangs `depth` lower at each tooth's middle.
        const float phase = std::fmod(std::fabs(x - left), step) / step;
        const float hang = depth * (1 - std::fabs(2 * phase - 1));
        const float slope = 2 * depth / step;
        // Dividing by the slope's length turns the vertical gap into a distance square to the
        // tooth's side. Taking the maximum then keeps just what lies inside the shape and above
        // the hem.
        const float below = (y - (hemY + hang)) / std::sqrt(1 + slope * slope);
        return std::max(shape(x, y), below);
    };
}

} // namespace Veltmoor
