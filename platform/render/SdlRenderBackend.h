#pragma once
// Draws batches through an SDL renderer: one SDL_RenderGeometry call per batch. Made either for a
// window or as a software renderer on its own surface (headless runs that still want screenshots).
#include "platform/render/RenderBackend.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Vertex;

namespace Veltmoor::Platform
{

class SdlRenderBackend final : public RenderBackend
{
public:
    /// A backend drawing into `window`, which the caller keeps alive longer than the backend. Returns
    /// nullptr (with the reason logged) when SDL cannot create a renderer for it.
    static std::unique_ptr<SdlRenderBackend> ForWindow(SDL_Window* window, bool vsync = true);
    /// A software renderer on an owned `width` x `height` surface; nullptr (logged) for sizes below 1
    /// or when SDL refuses.
    static std::unique_ptr<SdlRenderBackend> Offscreen(int width, int height);
    ~SdlRenderBackend() override;

private:
    struct SurfaceDeleter
    {
        void operator()(SDL_Surface* s) const;
    };
    struct Key // only the factories above can make one
    {
        explicit Key() = default;
    };

public:
    SdlRenderBackend(Key, SDL_Renderer* renderer, std::unique_ptr<SDL_Surface, SurfaceDeleter> surface,
                     bool software);
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    Rect BeginFrame(Color background) override;
    void EnsureTexture(TextureId id, const Image& image) override;
    void DrawBatch(const RenderBatch& batch) override;
    void EndFrame() override;
    void Present() override;
    bool ReadPixels(Image& out) override;
    Rect Viewport() const override { return viewport_; }
    float EdgeFeatherPixels() const override { return software_ ? 2.0f : 1.25f; }
    std::size_t TextureUploads() const override { return uploads_; }

    bool IsSoftware() const { return software_; }
    /// The SDL renderer, owned by this backend.
    SDL_Renderer* Renderer() const { return renderer_; }

private:
    struct GpuTexture
    {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint32_t version = 0;
    };

    Rect ComputeViewport() const;

    SDL_Renderer* renderer_;
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface_; // set for offscreen backends only
    bool software_;
    Rect viewport_;
    std::unordered_map<TextureId, GpuTexture> textures_;
    std::vector<SDL_Vertex> scratch_;
    std::size_t uploads_ = 0;
};

} // namespace Veltmoor::Platform
