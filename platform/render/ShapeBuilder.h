#pragma once
// Turns shapes into anti-aliased triangles in a DrawList: a fan for the fill, rings for the outline,
// and a thin outer ring whose alpha fades to zero so edges stay smooth at phone resolution. Curves get
// as many segments as their on-screen size needs. All shapes are convex outlines.
#include "platform/core/Rect.h"
#include "platform/render/Affine2.h"
#include "platform/render/DrawState.h"
#include "platform/render/ShapeStyle.h"
#include "platform/render/Vertex.h"

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace Veltmoor::Platform
{

class DrawList;

class ShapeBuilder
{
public:
    /// Writes into `list`, which must outlive the builder.
    explicit ShapeBuilder(DrawList& list);

    // Coordinates are local: `toSpace` places them into the state's space (world units, y up, or
    // viewport pixels, y down). Sizes (radius, outline width) are local units too. The texture of the
    // state, if any, is mapped over the shape's bounding box. Degenerate shapes draw nothing.

    /// `rect` spans rect.x .. rect.x + width and rect.y .. rect.y + height.
    void AddRect(const DrawState& state, Rect rect, const ShapeStyle& style, const Affine2& toSpace = {});
    /// Corner `radius` is clamped to half the shorter side.
    void AddRoundedRect(const DrawState& state, Rect rect, float radius, const ShapeStyle& style,
                        const Affine2& toSpace = {});
    void AddEllipse(const DrawState& state, Vector2 centre, Vector2 radii, const ShapeStyle& style,
                    const Affine2& toSpace = {});
    void AddCircle(const DrawState& state, Vector2 centre, float radius, const ShapeStyle& style,
                   const Affine2& toSpace = {})
    {
        AddEllipse(state, centre, {radius, radius}, style, toSpace);
    }
    /// A convex polygon in either winding; a concave one draws wrongly (the fill is a fan).
    void AddPolygon(const DrawState& state, std::span<const Vector2> points, const ShapeStyle& style,
                    const Affine2& toSpace = {});
    /// A thick segment painted with `style` (its fill is the line's colour); round caps make a capsule.
    void AddLine(const DrawState& state, Vector2 from, Vector2 to, float width, const ShapeStyle& style,
                 bool roundCaps = true, const Affine2& toSpace = {});
    /// A circle outline only, `width` wide inside `radius`.
    void AddRing(const DrawState& state, Vector2 centre, float radius, float width, Color color,
                 const Affine2& toSpace = {});

private:
    // Every arc is a run of one full turn's unit directions: a quarter of n segments is the first n + 1
    // directions of the turn of 4n. Turns are kept per segment count (at most MaxTurnSegments, a few
    // hundred kilobytes if every count were used), so every size in a scene hits once it has been seen.
    static constexpr int MaxTurnSegments = 256;
    // Index lists are kept per contour size seen (the segment counts above make a few dozen at most),
    // each holding the fan and the most rings a shape has; fewer rings take a prefix. Bigger contours
    // (only hand-made polygons) build theirs each time.
    static constexpr int MaxCachedPoints = 1024;
    static constexpr std::size_t MaxLoops = 4;
    struct MeshTable
    {
        std::vector<int> filled;   // centre fan, then the ring pairs
        std::vector<int> unfilled; // the ring pairs alone
    };

    /// Appends segments + 1 points of the arc starting at the unit direction `start` and turning
    /// counter-clockwise by `quarters` quarter turns: 1, 2 or 4 (a corner, a cap, a whole ellipse).
    void AppendArc(Vector2 centre, Vector2 radii, Vector2 start, int quarters, int segments);
    /// The unit directions of one full turn in `segments` steps, counter-clockwise from (1, 0).
    const std::vector<Vector2>& Turn(int segments);
    /// The triangle list shared by every contour of `count` points and `loopCount` rings.
    std::span<const int> MeshIndices(int count, std::size_t loopCount, bool filled);
    int Segments(float radius, float sweepRadians, const DrawState& state, const Affine2& toSpace,
                 int minimum, int maximum) const;
    /// Cleans the local contour, places it in the draw space counter-clockwise and works out each
    /// corner's outward offset, the centre and the inradius. False for a degenerate contour.
    bool PrepareContour(const Affine2& toSpace);
    /// Writes the fill fan and the rings (outline, fading edge) of the prepared contour.
    void Emit(const DrawState& state, const ShapeStyle& style, const Affine2& toSpace);

    DrawList& list_;
    // Scratch reused by every shape, so building a shape allocates nothing once warmed up.
    std::vector<Vector2> local_;
    std::vector<Vector2> points_;
    std::vector<Vector2> normals_;
    std::vector<Vector2> offsets_;
    std::vector<Vector2> uvs_;
    std::vector<Vertex> vertices_;
    std::vector<MeshTable> meshes_;           // by point count
    std::vector<std::vector<Vector2>> turns_; // by segment count
    std::vector<int> scratchIndices_;
    Vector2 centre_, localCentre_;
    float inradius_ = 0.0f;
};

} // namespace Veltmoor::Platform
