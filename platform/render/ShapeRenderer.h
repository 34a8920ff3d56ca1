#pragma once
// Draws a flat, anti-aliased shape at the object's world pose: rectangle, rounded rectangle,
// ellipse, convex polygon, line or ring, filled and optionally outlined. The material's colour tints
// the style and its texture (if any) is mapped over the shape's bounds.
#include "platform/core/Vector2.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShapeStyle.h"

#include <vector>

namespace Veltmoor::Platform
{

enum class ShapeKind : unsigned char
{
    Rectangle,
    RoundedRectangle,
    Ellipse, ///< a circle when both sizes match
    Polygon,
    Line,
    Ring
};

class ShapeRenderer : public Renderer
{
public:
    ShapeKind shape = ShapeKind::Rectangle;
    /// Width and height in world units for rectangles and ellipses; a ring is a circle of diameter size.x.
    Vector2 size{1.0f, 1.0f};
    /// Point of the bounds at the object's position: (0.5, 0.5) centres the shape.
    Vector2 pivot{0.5f, 0.5f};
    /// For rounded rectangles, in world units.
    float cornerRadius = 0.1f;
    /// Polygon corners (convex, either winding), or the two ends of a line, in local units.
    std::vector<Vector2> points;
    /// For lines (thickness) and rings (band width), in world units.
    float lineWidth = 0.1f;
    bool roundCaps = true;
    ShapeStyle style;

    void Submit(RenderSystem& system) override;
};

} // namespace Veltmoor::Platform
