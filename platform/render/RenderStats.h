#pragma once
// What one frame of drawing cost: items submitted, draw calls made, geometry sent, uploads done.
#include <cstddef>

namespace Veltmoor::Platform
{

struct RenderStats
{
    std::size_t items = 0;     ///< submitted items (a shape, a sprite, a text run, a particle system)
    std::size_t drawCalls = 0; ///< batches sent to the backend
    std::size_t vertices = 0;
    std::size_t triangles = 0;
    std::size_t textureUploads = 0;
    std::size_t rejected = 0; ///< triangles refused for out-of-range indices
};

} // namespace Veltmoor::Platform
