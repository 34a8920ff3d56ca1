#pragma once
// A backend with no pixels: it records what it was asked to draw (batches, textures, vertices) so
// headless runs, tests and benchmarks can read the counts. Screenshots are refused.
#include "platform/render/RenderBackend.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Veltmoor::Platform
{

class NullRenderBackend final : public RenderBackend
{
public:
    /// Pretends to draw into an output of `width` x `height` pixels (letterboxed like a window).
    explicit NullRenderBackend(int width = 1080, int height = 1920);

    Rect BeginFrame(Color background) override;
    void EnsureTexture(TextureId id, const Image& image) override;
    void DrawBatch(const RenderBatch& batch) override;
    void EndFrame() override {}
    void Present() override {}
    bool ReadPixels(Image& out) override;
    Rect Viewport() const override { return viewport_; }
    std::size_t TextureUploads() const override { return uploads_; }

    /// Changes the pretended output size from the next frame on.
    void Resize(int width, int height);

    struct BatchRecord
    {
        TextureId texture;
        BlendMode blend;
        bool clipped;
        std::size_t vertices;
        std::size_t indices;
    };
    /// The batches of the current (or last) frame, in draw order.
    const std::vector<BatchRecord>& Batches() const { return batches_; }
    std::size_t FrameCount() const { return frames_; }

private:
    int width_, height_;
    Rect viewport_;
    std::vector<BatchRecord> batches_;
    std::unordered_map<TextureId, std::uint32_t> versions_;
    std::size_t uploads_ = 0;
    std::size_t frames_ = 0;
};

} // namespace Veltmoor::Platform
