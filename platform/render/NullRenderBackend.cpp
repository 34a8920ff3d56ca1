/*
 * Counts work where a real backend would draw: BeginFrame empties the batch log, DrawBatch appends
 * sizes to it, and EnsureTexture counts an upload when an image's version differs from the last
 * one seen under its id.
 */
#include "platform/render/NullRenderBackend.h"

#include "platform/render/CameraView.h"

namespace Veltmoor::Platform
{

NullRenderBackend::NullRenderBackend(int width, int height)
    : width_(width), height_(height), viewport_(CameraView::Letterbox(width, height))
{
    batches_.reserve(256);
}

void NullRenderBackend::Resize(int width, int height)
{
    // The viewport stays as it was until BeginFrame recomputes it, so the current frame keeps its
    // letterbox.
    width_ = width;
    height_ = height;
}

Rect NullRenderBackend::BeginFrame(Color)
{
    ++frames_;
    batches_.clear();
    viewport_ = CameraView::Letterbox(width_, height_);
    return viewport_;
}

void NullRenderBackend::EnsureTexture(TextureId id, const Image& image)
{
    auto [it, added] = versions_.try_emplace(id, image.Version());
    if (added || it->second != image.Version())
    {
        it->second = image.Version();
        ++uploads_;
    }
}

void NullRenderBackend::DrawBatch(const RenderBatch& batch)
{
    batches_.push_back(
        {batch.texture, batch.blend, batch.clipped, batch.vertices.size(), batch.indices.size()});
}

bool NullRenderBackend::ReadPixels(Image&)
{
    return false;
}

} // namespace Veltmoor::Platform
