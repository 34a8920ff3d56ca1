#pragma once
// The render system of a scene: owns the backend, textures, fonts and the frame's draw list, keeps
// the registered renderers and the main camera, and draws a frame when the frame loop asks. Components
// reach it through GetScene().GetSystem<RenderSystem>(); the frame loop sets it there.
#include "platform/core/Event.h"
#include "platform/render/CameraView.h"
#include "platform/render/DrawList.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderStats.h"
#include "platform/render/ShapeBuilder.h"
#include "platform/render/SortingLayerRegistry.h"
#include "platform/render/TextPainter.h"
#include "platform/render/TextureStore.h"

#include <memory>
#include <string>
#include <vector>

namespace Veltmoor::Platform
{

class Camera;
class Renderer;

class RenderSystem
{
public:
    /// Takes ownership of `backend` (which must not be null). Must outlive the scene's renderers; any
    /// still registered when it goes are detached, not left dangling.
    explicit RenderSystem(std::unique_ptr<RenderBackend> backend, FontPaths fonts = {});
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    RenderBackend& Backend() { return *backend_; }
    /// Swaps in another backend (not null; refused, returning nullptr) and hands back the old one, e.g.
    /// a headless run that counts with the null backend and draws its last frame offscreen for a
    /// screenshot. Textures upload to the new backend as they are drawn. Refused during Render.
    std::unique_ptr<RenderBackend> ReplaceBackend(std::unique_ptr<RenderBackend> backend);
    TextureStore& Textures() { return textures_; }
    FontLibrary& Fonts() { return fonts_; }
    /// The frame's queue: submit through it (or Shapes / Text) only while a frame is being collected,
    /// i.e. from Renderer::Submit or an OnSubmit handler.
    DrawList& Draws() { return drawList_; }
    ShapeBuilder& Shapes() { return shapes_; }
    TextPainter& Text() { return text_; }
    /// The names of the world's sorting layers: the game declares them at start-up, settings read them.
    SortingLayerRegistry& SortingLayers() { return sortingLayers_; }
    const SortingLayerRegistry& SortingLayers() const { return sortingLayers_; }

    /// The camera the world is seen through; nullptr shows the default view (origin, half height 9.6).
    /// Cameras set themselves here when enabled.
    void SetCamera(Camera* camera);
    Camera* MainCamera() const { return camera_; }
    /// The view of the frame being drawn (or of the last one).
    const CameraView& View() const { return drawList_.View(); }
    /// The view the next frame will be drawn through: the camera as it is now, on the backend's viewport.
    CameraView NextView() const { return ViewFor(backend_->Viewport()); }
    /// Hands every texture made so far to the backend, so none is first uploaded in the middle of play;
    /// for after loading. Textures made later (glyph pages, flash silhouettes) go up when first drawn.
    void UploadTextures();
    /// Background when there is no camera.
    void SetClearColor(Color color) { clearColor_ = color; }

    /// Raised each frame after the world renderers have submitted, for submitters that are not
    /// renderers (UI canvases, debug overlays): they add their items to Draws() from the handler.
    Event<RenderSystem&>& OnSubmit() { return onSubmit_; }

    /// Draws one frame: begins it on the backend, collects every visible renderer and OnSubmit handler,
    /// sorts, batches and draws. Does not present.
    void Render();
    /// Off: Render keeps the frame and the camera's viewport up to date but collects and draws nothing,
    /// for headless runs whose frames nobody looks at (a balance run). On by default.
    void SetDrawing(bool drawing) { drawing_ = drawing; }
    bool Drawing() const { return drawing_; }
    /// Shows the frame (after Render). A pending RequestScreenshot is written first.
    void Present();
    /// Writes the last rendered frame's viewport as PNG. For a window call it between Render and
    /// Present (or use RequestScreenshot); offscreen any time. False (logged) without pixels.
    bool SaveScreenshot(const std::string& path);
    /// Writes the next presented frame to `path` just before it is shown.
    void RequestScreenshot(std::string path) { pendingScreenshot_ = std::move(path); }
    /// Counts of the last Render.
    const RenderStats& LastStats() const { return stats_; }

    /// Called by Renderer when it is enabled and disabled. A renderer registered during Render is drawn
    /// from the next frame on.
    void Register(Renderer& renderer);
    /// Ignored for a renderer registered with another system (or none). Safe during Render: the slot
    /// is emptied, not erased.
    void Unregister(Renderer& renderer);
    std::size_t RendererCount() const { return liveRenderers_; }

private:
    CameraView ViewFor(Rect viewport) const;
    void Compact();

    std::unique_ptr<RenderBackend> backend_;
    TextureStore textures_;
    FontLibrary fonts_;
    DrawList drawList_;
    ShapeBuilder shapes_{drawList_};
    TextPainter text_;
    SortingLayerRegistry sortingLayers_;
    Camera* camera_ = nullptr;
    std::vector<Renderer*> renderers_; // registration order; holes (nullptr) compacted between frames
    std::size_t liveRenderers_ = 0;
    bool holes_ = false;
    bool rendering_ = false;
    bool drawing_ = true;
    Event<RenderSystem&> onSubmit_;
    RenderStats stats_;
    std::string pendingScreenshot_;
    Color clearColor_ = Color::Hex(0x141A2E);
};

} // namespace Veltmoor::Platform
