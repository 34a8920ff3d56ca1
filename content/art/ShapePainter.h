#pragma once
// Paints the world's flat, outlined shapes into an Image with anti-aliased edges: each shape is a signed
// distance in pixels, so outlines, the darker lower half and the highlight stripe all follow its edge.
#include "platform/core/Color.h"
#include "platform/render/Image.h"

#include <functional>

namespace Veltmoor
{

class ShapePainter
{
public:
    /// Signed distance in pixels from a pixel centre (x right, y down) to a shape's edge: negative inside.
    using Distance = std::function<float(float x, float y)>;

    /// How a body is filled: `fill` over the upper part, `fill` shaded darker below `shadeFromY`, a lighter
    /// stripe along the upper left, and an outline `outline` pixels wide in a darker tone of the fill.
    struct Look
    {
        Platform::Color fill;
        float outline = 2.5f;
        float shadeFromY = 1e9f; // pixel row where the lower shade starts; off by default
        bool highlight = true;
    };

    /// Shapes are given in design pixels; `scale` image pixels stand for one, so the same drawing can be
    /// painted larger (for the UI) and stay sharp.
    explicit ShapePainter(Platform::Image& image, float scale = 1) : image(image), scale(scale) {}

    /// Covers the shape with one colour (no outline, no shading).
    void Fill(const Distance& shape, Platform::Color color);
    /// A body in the house style (see Look).
    void Body(const Distance& shape, const Look& look);

    // Distances of the few shapes the art is made of; corners and radii in pixels.
    static Distance RoundedBox(float cx, float cy, float halfWidth, float halfHeight, float radius);
    static Distance Ellipse(float cx, float cy, float rx, float ry);
    static Distance Circle(float cx, float cy, float r) { return Ellipse(cx, cy, r, r); }
    /// A stroke of `width` pixels from (ax, ay) to (bx, by) with round ends.
    static Distance Segment(float ax, float ay, float bx, float by, float width);
    /// `shape` cut below a zigzag hem: `teeth` points across its width, `depth` pixels deep, hanging
    /// down from `hemY`.
    static Distance TornHem(Distance shape, float hemY, float depth, float left, float right, int teeth);

    /// The darker tone of `fill` its outline is drawn in.
    static Platform::Color OutlineOf(Platform::Color fill) { return fill.Shade(0.55f); }

private:
    void Blend(int x, int y, Platform::Color color, float coverage);

    Platform::Image& image;
    float scale;
};

} // namespace Veltmoor
