#pragma once
// The triangles the UI draws in one frame, in screen pixels (y down), already clipped, grouped in
// batches that share a texture. The UI system fills it; the draw list reads it in place, so it is kept in
// the draw list's own format: 8-bit colours, and indices counted from their batch's first vertex.
#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/render/TextureId.h"
#include "platform/render/Vertex.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Veltmoor::Platform
{

/// A corner as the painter makes it, before it is stored.
struct UiVertex
{
    Vector2 position;
    Color color;
    Vector2 uv;
};

struct UiBatch
{
    TextureId texture = NoTexture; // NoTexture: flat colour
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    std::uint32_t firstVertex = 0; // the batch's indices count from here, up to vertexCount
    std::uint32_t vertexCount = 0;
};

class UiMesh
{
public:
    /// Keeps the capacity: a frame's mesh is refilled without allocating once it has grown.
    void Clear();
    /// Appends a convex polygon as a triangle fan; fewer than three points add nothing.
    void AddConvex(const UiVertex* points, std::size_t count, TextureId texture);
    /// Appends another mesh's triangles moved by `offset` pixels, as if they had been added here one by
    /// one (a batch continues when the next one shares its texture).
    void Append(const UiMesh& other, Vector2 offset = {});

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    /// Each relative to its batch's first vertex.
    const std::vector<int>& Indices() const { return indices_; }
    const std::vector<UiBatch>& Batches() const { return batches_; }
    /// Sum of the covered area in square pixels, counting overlaps twice (tests and budgets).
    double Area() const;

private:
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<UiBatch> batches_;
};

} // namespace Veltmoor::Platform
