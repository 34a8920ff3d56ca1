#pragma once
// The triangles the UI draws in one frame, in screen pixels (y down), already clipped, grouped in
// batches that share a texture. The UI system fills it; the renderer hands it to the draw list.
#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/render/TextureId.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Veltmoor::Platform
{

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
    std::uint32_t firstVertex = 0; // the batch's indices point into firstVertex .. firstVertex + vertexCount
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

    const std::vector<UiVertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<UiBatch>& Batches() const { return batches_; }
    /// Sum of the covered area in square pixels, counting overlaps twice (tests and budgets).
    double Area() const;

private:
    std::vector<UiVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<UiBatch> batches_;
};

} // namespace Veltmoor::Platform
