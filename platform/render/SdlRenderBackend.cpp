/*
 * Draws batches with an SDL renderer, either into a window or into a surface in memory; a non-null
 * `surface_` marks the second kind. BeginFrame sets the viewport that the later drawing and
 * ReadPixels depend on, so it comes first in a frame. EnsureTexture keeps one SDL texture per id,
 * which DrawBatch looks up while copying vertices into a reused buffer. EndFrame flushes the
 * queued commands, and Present shows the result for windows only.
 */
#include "platform/render/SdlRenderBackend.h"

#include "platform/core/Log.h"
#include "platform/render/CameraView.h"

#include <SDL.h>

#include <cmath>

namespace Veltmoor::Platform
{

void SdlRenderBackend::SurfaceDeleter::operator()(SDL_Surface* s) const
{
    SDL_FreeSurface(s);
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::ForWindow(SDL_Window* window, bool vsync)
{
    if (!window)
    {
        Log::Error("SdlRenderBackend::ForWindow: no window");
        return nullptr;
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED;
    if (vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    // The second try drops both the acceleration and the vsync request and lets SDL pick a driver.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0); // any renderer beats none
    if (!renderer)
    {
        Log::Error("SdlRenderBackend::ForWindow: ", SDL_GetError());
        return nullptr;
    }
    // Asks what SDL actually created, because the fallback may be a software renderer, and
    // DrawBatch shifts vertices for those.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    return std::make_unique<SdlRenderBackend>(Key{}, renderer, nullptr, software);
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::Offscreen(int width, int height)
{
    if (width < 1 || height < 1)
    {
        Log::Error("SdlRenderBackend::Offscreen: bad size ", width, "x", height);
        return nullptr;
    }
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface)
    {
        Log::Error("SdlRenderBackend::Offscreen: ", SDL_GetError());
        return nullptr;
    }
    // This renderer draws straight into the surface's memory without owning it, so the backend
    // keeps the surface for as long as the renderer lives. On failure the smart pointer frees it.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
    if (!renderer)
    {
        Log::Error("SdlRenderBackend::Offscreen: ", SDL_GetError());
        return nullptr;
    }
    return std::make_unique<SdlRenderBackend>(Key{}, renderer, std::move(surface), true);
}

SdlRenderBackend::SdlRenderBackend(Key, SDL_Renderer* renderer,
                                   std::unique_ptr<SDL_Surface, SurfaceDeleter> surface, bool software)
    : renderer_(renderer), surface_(std::move(surface)), software_(software)
{
    scratch_.reserve(4096);
    viewport_ = ComputeViewport();
}

// Textures go before the renderer they belong to. `surface_` is released only after this body,
// when the renderer drawing into it is gone.
SdlRenderBackend::~SdlRenderBackend()
{
    for (auto& [id, t] : textures_)
        SDL_DestroyTexture(t.texture);
    SDL_DestroyRenderer(renderer_);
}

Rect SdlRenderBackend::ComputeViewport() const
{
    int w = 0, h = 0;
    // An empty viewport on failure makes ReadPixels return false instead of reading nothing.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return {};
    return CameraView::Letterbox(w, h);
}

Rect SdlRenderBackend::BeginFrame(Color background)
{
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Without blending the fills replace what the last frame left.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // Computed anew each frame, so a resized window is followed from the next BeginFrame.
    viewport_ = ComputeViewport();
    const SDL_Rect vp{static_cast<int>(viewport_.x), static_cast<int>(viewport_.y),
                      static_cast<int>(viewport_.width), static_cast<int>(viewport_.height)};
    SDL_RenderSetViewport(renderer_, &vp);
    SDL_SetRenderDrawColor(renderer_, background.R8(), background.G8(), background.B8(), 255);
    // A null rect fills just the current viewport, so the bars around the game area stay black;
    // SDL_RenderClear would paint them too.
    SDL_RenderFillRect(renderer_, nullptr);
    return viewport_;
}

void SdlRenderBackend::EnsureTexture(TextureId id, const Image& image)
{
    // Adds an entry for a new id. If the image is empty the entry keeps a null texture, which
    // DrawBatch treats like an unknown id, and a later call tries again.
    GpuTexture& t = textures_[id];
    if (t.texture && t.version == image.Version()) return;
    if (image.Empty()) return;
    // An image that changed but kept its size reuses its texture and only uploads the pixels.
    if (!t.texture || t.width != image.Width() || t.height != image.Height())
    {
        if (t.texture) SDL_DestroyTexture(t.texture);
        t.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      image.Width(), image.Height());
        if (!t.texture)
        {
            Log::Error("SdlRenderBackend: texture ", id, " not created: ", SDL_GetError());
            // Forgetting the id lets the next call try again. `t` refers into the erased entry, so
            // it must not be touched after this.
            textures_.erase(id);
            return;
        }
        t.width = image.Width();
        t.height = image.Height();
        SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
    }
    // The row pitch is 4 bytes per pixel with no padding, matching RGBA32.
    SDL_UpdateTexture(t.texture, nullptr, image.Bytes().data(), image.Width() * 4);
    t.version = image.Version();
    ++uploads_;
}

void SdlRenderBackend::DrawBatch(const RenderBatch& batch)
{
    if (batch.vertices.empty() || batch.indices.empty()) return;
    const auto it = textures_.find(batch.texture);
    // A batch without a known texture is still drawn, in its plain vertex colours. SDL takes the
    // blend mode from the texture when there is one and from the renderer otherwise, hence the two
    // branches below.
    SDL_Texture* texture = it == textures_.end() ? nullptr : it->second.texture;
    if (texture)
        SDL_SetTextureBlendMode(texture,
                                batch.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    else
        SDL_SetRenderDrawBlendMode(renderer_, batch.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD
                                                                                 : SDL_BLENDMODE_BLEND);

    if (batch.clipped)
    {
        // Rounds outwards so partly covered pixels are kept: x = 10.3 with width 5.2 becomes 10 to
        // 16.
        const int x0 = static_cast<int>(std::floor(batch.clip.x));
        const int y0 = static_cast<int>(std::floor(batch.clip.y));
        const int x1 = static_cast<int>(std::ceil(batch.clip.x + batch.clip.width));
        const int y1 = static_cast<int>(std::ceil(batch.clip.y + batch.clip.height));
        if (x1 <= x0 || y1 <= y0) return; // clipped away entirely (SDL reads an empty rect as "no clip")
        const SDL_Rect clip{x0, y0, x1 - x0, y1 - y0};
        SDL_RenderSetClipRect(renderer_, &clip);
    }

    // The software rasteriser truncates vertex positions to whole pixels; shifting by half a pixel
    // makes that a rounding, so edges land where they were asked to.
    const float snap = software_ ? 0.5f : 0.0f;
    // Clearing keeps the capacity, so the buffer stops allocating once it has held the largest
    // batch.
    scratch_.clear();
    for (const Vertex& v : batch.vertices)
    {
        SDL_Vertex s;
        // On a software renderer an x of 3.7 becomes 4.2 and truncates to 4; unshifted it would
        // land on 3.
        s.position = {v.position.x + snap, v.position.y + snap};
        s.color = {v.r, v.g, v.b, v.a};
        s.tex_coord = {v.uv.x, v.uv.y};
        scratch_.push_back(s);
    }
    if (SDL_RenderGeometry(renderer_, texture, scratch_.data(), static_cast<int>(scratch_.size()),
                           batch.indices.data(), static_cast<int>(batch.indices.size())) != 0)
        Log::Error("SdlRenderBackend: geometry refused: ", SDL_GetError());

    // Unclipped batches don't set a clip themselves, so one left behind would cut the next of
    // them.
    if (batch.clipped) SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderBackend::EndFrame()
{
    // SDL queues drawing commands; flushing runs them, so the pixels are in place without
    // presenting.
    SDL_RenderFlush(renderer_);
}

void SdlRenderBackend::Present()
{
    if (!surface_) SDL_RenderPresent(renderer_);
}

bool SdlRenderBackend::ReadPixels(Image& out)
{
    const int w = static_cast<int>(viewport_.width), h = static_cast<int>(viewport_.height);
    if (w < 1 || h < 1) return false;
    // Reads into a local image, so `out` is replaced only after the read has succeeded.
    Image image(w, h);
    // A null rect reads the current viewport, which BeginFrame set to the game area.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.MutableBytes().data(),
                             w * 4) != 0)
    {
        Log::Error("SdlRenderBackend::ReadPixels: ", SDL_GetError());
        return false;
    }
    auto& bytes = image.MutableBytes();
    // Starts at 3 and steps by 4 to touch only the alpha bytes, so a saved screenshot has no
    // see-through pixels.
    for (std::size_t i = 3; i < bytes.size(); i += 4)
        bytes[i] = 255; // the screen is opaque
    out = std::move(image);
    return true;
}

} // namespace Veltmoor::Platform
