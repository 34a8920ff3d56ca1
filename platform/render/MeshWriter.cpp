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
