#pragma once
// One draw call as the backend receives it: triangles sharing one texture, blend mode and clip.
#include "platform/core/Rect.h"
#include "platform/render/BlendMode.h"
#include "platform/render/TextureId.h"
#include "platform/render/Vertex.h"

#include <span>

namespace Veltmoor::Platform
{

struct RenderBatch
{
    TextureId texture = NoTexture;
    BlendMode blend = BlendMode::Normal;
    bool clipped = false;
    Rect clip; ///< game-viewport pixels
    std::span<const Vertex> vertices;
    std::span<const int> indices; ///< three per triangle, into `vertices`
};

} // namespace Veltmoor::Platform
