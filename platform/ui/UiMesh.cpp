/*
 * Stores UI polygons as triangles in three flat arrays: vertices, indices, and the texture batches
 * that slice them. Polygons come in one at a time and are fanned, or a finished mesh is spliced in
 * with its indices rebased. Both routes extend the last batch or open a new one behind it, so draw
 * order is kept and the last batch ends where the arrays end.
 */
#include "platform/ui/UiMesh.h"

#include <cmath>

namespace Veltmoor::Platform
{

void UiMesh::Clear()
{
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

void UiMesh::AddConvex(const UiVertex* points, std::size_t count, TextureId texture)
{
    if (count < 3) return;
    // Only the last batch is compared, since joining an earlier one with the same texture would
    // change the draw order.
    if (batches_.empty() || batches_.back().texture != texture)
        batches_.push_back({texture, static_cast<std::uint32_t>(indices_.size()), 0,
                            static_cast<std::uint32_t>(vertices_.size()), 0});
    UiBatch& batch = batches_.back();
    // Read before anything is stored: with a batch that starts at vertex 100 and 120 vertices in
    // total, this polygon's points start at index 20.
    const int base = static_cast<int>(vertices_.size() - batch.firstVertex);
    const auto store = [&](const UiVertex& p)
    { vertices_.push_back(Vertex::Make(p.position, p.color, p.uv)); };
    if (count <= 4)
    {
        for (std::size_t i = 0; i < count; ++i)
            store(points[i]);
        for (int i = 1; i + 1 < static_cast<int>(count); ++i)
        {
            indices_.push_back(base);
            indices_.push_back(base + i);
            indices_.push_back(base + i + 1);
        }
    }
    else
    {
        // Round shapes fan out from their centre: a fan from one corner makes slivers that pixel-snapping
        // rasterisers drop, which flattens the corners into bevels.
        UiVertex centre{{0, 0}, Color(0, 0, 0, 0), {0, 0}};
        for (std::size_t i = 0; i < count; ++i)
        {
            centre.position += points[i].position;
            centre.uv += points[i].uv;
            centre.color = Color(centre.color.r + points[i].color.r, centre.color.g + points[i].color.g,
                                 centre.color.b + points[i].color.b, centre.color.a + points[i].color.a);
        }
        const float k = 1.0f / static_cast<float>(count);
        centre.position *= k;
        centre.uv *= k;
        centre.color = Color(centre.color.r * k, centre.color.g * k, centre.color.b * k, centre.color.a * k);
        // The centre goes in first, so it sits at base and corner i at base + 1 + i. The modulo
        // below closes the ring: with five corners the last triangle is base, base + 5, base + 1.
        store(centre);
        for (std::size_t i = 0; i < count; ++i)
            store(points[i]);
        const int n = static_cast<int>(count);
        for (int i = 0; i < n; ++i)
        {
            indices_.push_back(base);
            indices_.push_back(base + 1 + i);
            indices_.push_back(base + 1 + (i + 1) % n);
        }
    }
    batch.indexCount = static_cast<std::uint32_t>(indices_.size()) - batch.firstIndex;
    batch.vertexCount = static_cast<std::uint32_t>(vertices_.size()) - batch.firstVertex;
}

void UiMesh::Append(const UiMesh& other, Vector2 offset)
{
    // Copied, then moved and rebased in place with counts read once, so the loops vectorise.
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    // `other` must be a different mesh, as a vector cannot insert a range of its own elements.
    vertices_.insert(vertices_.end(), other.vertices_.begin(), other.vertices_.end());
    if (offset != Vector2{})
    {
        Vertex* moved = vertices_.data() + base;
        const std::size_t count = other.vertices_.size();
        for (std::size_t v = 0; v < count; ++v)
            moved[v].position += offset;
    }
    for (const UiBatch& from : other.batches_)
    {
        const std::uint32_t first = base + from.firstVertex;
        if (batches_.empty() || batches_.back().texture != from.texture)
            batches_.push_back({from.texture, static_cast<std::uint32_t>(indices_.size()), 0, first, 0});
        UiBatch& b = batches_.back();
        // Indices count from their batch's first vertex, which for a continued batch lies further back.
        const int shift = static_cast<int>(first - b.firstVertex);
        const int* in = other.indices_.data() + from.firstIndex;
        const std::size_t at = indices_.size(), count = from.indexCount;
        indices_.insert(indices_.end(), in, in + count);
        // A newly opened batch has shift 0 and its indices stand. If a batch from vertex 0 holds
        // ten vertices and is continued, the shift is 10 and index 2 becomes 12.
        if (shift != 0)
        {
            int* to = indices_.data() + at;
            for (std::size_t i = 0; i < count; ++i)
                to[i] += shift;
        }
        b.indexCount = static_cast<std::uint32_t>(indices_.size()) - b.firstIndex;
        // Not taken from the array's size, because the vertices of later batches are already
        // stored behind this one's.
        b.vertexCount = first + from.vertexCount - b.firstVertex;
    }
}

double UiMesh::Area() const
{
    double total = 0;
    for (const UiBatch& batch : batches_)
    {
        const Vertex* v = vertices_.data() + batch.firstVertex;
        const int* index = indices_.data() + batch.firstIndex;
        for (std::uint32_t i = 0; i + 2 < batch.indexCount; i += 3)
        {
            const Vector2 a = v[index[i]].position, b = v[index[i + 1]].position,
                          c = v[index[i + 2]].position;
            // Half the cross product of two edges; the absolute value makes the winding
            // irrelevant.
            total += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5;
        }
    }
    return total;
}

} // namespace Veltmoor::Platform
