#include "platform/render/MeshWriter.h"

#include "platform/render/DrawList.h"

#include <algorithm>

namespace Veltmoor::Platform
{

int MeshWriter::VertexCount() const
{
    return Valid() ? static_cast<int>(list_->items_[item_].vertexCount) : 0;
}

float MeshWriter::FeatherUnits() const
{
    return list_ ? list_->featherPixels_ / pixelsPerUnit_ : 1.0f;
}

int MeshWriter::AddVertices(std::span<const Vertex> vertices)
{
    if (!Valid()) return -1;
    DrawList::Item& item = list_->items_.back();
    if (item.quad) list_->WriteQuadIndices(item);
    std::vector<Vertex>& out = list_->vertices_;
    const std::size_t at = out.size();
    out.insert(out.end(), vertices.begin(), vertices.end());
    if (space_ == DrawSpace::World)
    {
        const Affine2& m = list_->worldToScreen_;
        for (std::size_t i = at; i < out.size(); ++i)
            out[i].position = m.Apply(out[i].position);
    }
    const int first = static_cast<int>(item.vertexCount);
    item.vertexCount += static_cast<std::uint32_t>(vertices.size());
    return first;
}

void MeshWriter::AddTriangles(std::span<const int> indices)
{
    if (!Valid()) return;
    const std::size_t count = indices.size() - indices.size() % 3;
    DrawList::Item& item = list_->items_.back();
    if (item.quad) list_->WriteQuadIndices(item);
    // One branch-free pass of signed compares (which vectorise on every x86-64, unlike unsigned max)
    // spots any bad index; only a run holding one pays for the per-triangle checks.
    const int vertexCount = static_cast<int>(item.vertexCount);
    int bad = 0;
    for (std::size_t i = 0; i < count; ++i)
        bad |= static_cast<int>(indices[i] < 0) | static_cast<int>(indices[i] >= vertexCount);
    if (bad != 0)
    {
        for (std::size_t i = 0; i < count; i += 3)
            AddTriangle(indices[i], indices[i + 1], indices[i + 2]);
        return;
    }
    list_->indices_.insert(list_->indices_.end(), indices.begin(), indices.begin() + count);
    item.indexCount += static_cast<std::uint32_t>(count);
}

void MeshWriter::Reserve(std::size_t vertices, std::size_t indices)
{
    if (!Valid()) return;
    // Doubling keeps growth amortised; reserving the exact need would copy the buffer for every item.
    auto grow = [](auto& buffer, std::size_t extra)
    {
        if (buffer.size() + extra > buffer.capacity())
            buffer.reserve(std::max(buffer.size() + extra, buffer.capacity() * 2));
    };
    grow(list_->vertices_, vertices);
    grow(list_->indices_, indices);
}

} // namespace Veltmoor::Platform
