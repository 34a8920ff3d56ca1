#pragma once
// Appends the geometry of one open draw item: vertices in the item's space (world units or viewport
// pixels) and triangles by index. Got from DrawList::Begin; valid until the next Begin, submission
// or Draw of that list, after which its calls are refused. The per-vertex calls are inline (defined at
// the end of DrawList.h) because shapes, text and particles call them for every corner they make.
#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/render/DrawSpace.h"
#include "platform/render/Vertex.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace Veltmoor::Platform
{

class DrawList;

class MeshWriter
{
public:
    /// Adds a vertex and returns its index inside this item (0 for the item's first vertex).
    /// A stale writer adds nothing and returns -1.
    inline int AddVertex(Vector2 position, Color color, Vector2 uv = {});
    /// The same with the colour already in 8 bits: `v.position` is in the item's space.
    inline int AddVertex(const Vertex& v);
    /// Adds a triangle of this item's vertices; refused (and counted as rejected) when an index is not
    /// one of them.
    inline void AddTriangle(int a, int b, int c);
    /// Two triangles a-b-c and a-c-d.
    void AddQuad(int a, int b, int c, int d)
    {
        AddTriangle(a, b, c);
        AddTriangle(a, c, d);
    }
    /// Four new corners, in order around a quad, drawn as the two triangles above. Sprites, glyphs and
    /// particles come this way: an item of nothing but such quads writes no indices.
    inline void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// Adds a run of vertices at once (positions in the item's space, copied) and returns the index of
    /// the first. A stale writer adds nothing and returns -1.
    int AddVertices(std::span<const Vertex> vertices);
    /// Adds triangles from index triples of this item's vertices (a trailing partial triple is ignored);
    /// like AddTriangle, a triangle with an index outside the item is refused and counted as rejected.
    void AddTriangles(std::span<const int> indices);
    /// Grows the list's buffers ahead of a known amount of geometry (they are never shrunk).
    void Reserve(std::size_t vertices, std::size_t indices);

    int VertexCount() const;
    inline bool Valid() const;
    DrawSpace Space() const { return space_; }
    /// Screen pixels per unit of this item's space (1 for screen space).
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    /// The backend's anti-aliasing ramp, in this item's units.
    float FeatherUnits() const;

private:
    friend class DrawList;
    MeshWriter(DrawList* list, std::uint32_t item, std::uint32_t frame, DrawSpace space, float pixelsPerUnit)
        : list_(list), item_(item), frame_(frame), space_(space), pixelsPerUnit_(pixelsPerUnit)
    {
    }

    DrawList* list_;
    std::uint32_t item_;
    std::uint32_t frame_;
    DrawSpace space_;
    float pixelsPerUnit_;
};

} // namespace Veltmoor::Platform
