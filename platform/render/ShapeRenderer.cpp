/*
 * Turns the component's settings into one ShapeBuilder call in local units, with the world matrix
 * placing the result, and submits emission only if that call added something to the draw list.
 */
#include "platform/render/ShapeRenderer.h"

#include "platform/render/RenderSystem.h"

namespace Veltmoor::Platform
{

void ShapeRenderer::Submit(RenderSystem& system)
{
    const Affine2 m = WorldMatrix();
    const TextureId texture = material.mainTexture;
    const DrawState state = StateFor(texture);
    // Tinting a copy keeps the material's colour from multiplying into the stored style on every
    // call.
    ShapeStyle s = style;
    s.fill = s.fill * material.color;
    s.fillBottom = s.fillBottom * material.color;
    s.outline = s.outline * material.color;
    // A 2 x 1 size with pivot (0.5, 0.5) spans -1..1 by -0.5..0.5.
    const Rect bounds{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    const std::size_t before = system.Draws().ItemCount();
    ShapeBuilder& shapes = system.Shapes();
    switch (shape)
    {
    case ShapeKind::Rectangle:
        shapes.AddRect(state, bounds, s, m);
        break;
    case ShapeKind::RoundedRectangle:
        shapes.AddRoundedRect(state, bounds, cornerRadius, s, m);
        break;
    case ShapeKind::Ellipse:
        shapes.AddEllipse(state, bounds.Center(), size * 0.5f, s, m);
        break;
    case ShapeKind::Polygon:
        shapes.AddPolygon(state, points, s, m);
        break;
    case ShapeKind::Line:
        // Points after the second are ignored.
        if (points.size() >= 2) shapes.AddLine(state, points[0], points[1], lineWidth, s, roundCaps, m);
        break;
    case ShapeKind::Ring:
        // A ring has one colour: the outline's when visible, otherwise the fill's.
        shapes.AddRing(state, bounds.Center(), size.x * 0.5f, lineWidth, s.outline.a > 0 ? s.outline : s.fill,
                       m);
        break;
    }
    if (system.Draws().ItemCount() > before) SubmitEmission(system, texture);
}

} // namespace Veltmoor::Platform
