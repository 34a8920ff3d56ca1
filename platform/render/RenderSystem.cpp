/*
 * Turns the registered renderers into a drawn frame. Render opens the backend's frame, lets the
 * renderers and then the submit handlers fill the draw list, sends that list to the backend and
 * closes the frame; Present is a separate step after it. A registered renderer stores its index in
 * the pointer list, so removing it only empties a slot, and Compact later closes the gaps and
 * renumbers. While `rendering_` is set the list is not compacted, the backend cannot be swapped
 * and a nested Render is refused.
 */
#include "platform/render/RenderSystem.h"

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <stdexcept>

namespace Veltmoor::Platform
{

// `fonts_` is built on `textures_`, so the class must keep declaring `textures_` first: members
// are initialised in declaration order.
RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend, FontPaths fonts)
    : backend_(std::move(backend)), fonts_(textures_, std::move(fonts))
{
    if (!backend_) throw std::invalid_argument("RenderSystem needs a backend");
    renderers_.reserve(1024);
    // Gives the draw list a view at once, so View() reflects the backend's viewport before the
    // first Render.
    drawList_.BeginFrame(ViewFor(backend_->Viewport()), backend_->EdgeFeatherPixels());
}

RenderSystem::~RenderSystem()
{
    for (Renderer* r : renderers_)
        if (r)
        {
            // With no system set, a renderer's later OnDisable or OnDestroy does nothing instead
            // of calling into a destroyed object.
            r->system_ = nullptr;
            r->slot_ = -1;
        }
    if (camera_) camera_->system_ = nullptr;
}

std::unique_ptr<RenderBackend> RenderSystem::ReplaceBackend(std::unique_ptr<RenderBackend> backend)
{
    if (!backend || rendering_)
    {
        Log::Error("RenderSystem::ReplaceBackend refused: ", backend ? "called during Render" : "no backend");
        return nullptr;
    }
    // After the swap the parameter holds the old backend, which is what gets returned.
    std::swap(backend, backend_);
    if (camera_) camera_->SetViewportSize(backend_->Viewport().Size());
    return backend;
}

void RenderSystem::SetCamera(Camera* camera)
{
    if (camera_ && camera_ != camera) camera_->system_ = nullptr;
    camera_ = camera;
    if (camera_)
    {
        camera_->system_ = this;
        camera_->SetViewportSize(backend_->Viewport().Size());
    }
}

CameraView RenderSystem::ViewFor(Rect viewport) const
{
    CameraView view = camera_ ? camera_->View() : CameraView{};
    view.viewportSize = viewport.Size();
    return view;
}

void RenderSystem::Register(Renderer& renderer)
{
    if (renderer.system_ == this) return;
    if (renderer.system_) renderer.system_->Unregister(renderer);
    renderer.system_ = this;
    renderer.slot_ = static_cast<int>(renderers_.size());
    renderers_.push_back(&renderer);
    ++liveRenderers_;
}

void RenderSystem::Unregister(Renderer& renderer)
{
    if (renderer.system_ != this) return;
    // The slot is emptied only if it really holds this renderer, so a stale index can't remove
    // another one or lower the live count.
    if (renderer.slot_ >= 0 && static_cast<std::size_t>(renderer.slot_) < renderers_.size() &&
        renderers_[renderer.slot_] == &renderer)
    {
        renderers_[renderer.slot_] = nullptr;
        holes_ = true;
        --liveRenderers_;
    }
    renderer.system_ = nullptr;
    renderer.slot_ = -1;
}

void RenderSystem::Compact()
{
    // Erasing while Render walks the list would shift renderers under its index and skip some.
    // Afterwards slots must match positions again: in [A, null, C], C moves from slot 2 to 1.
    if (!holes_ || rendering_) return;
    std::erase(renderers_, nullptr);
    for (std::size_t i = 0; i < renderers_.size(); ++i)
        renderers_[i]->slot_ = static_cast<int>(i);
    holes_ = false;
}

void RenderSystem::Render()
{
    if (rendering_)
    {
        Log::Error("RenderSystem::Render refused: already rendering (called from a submitter?)");
        return;
    }
    Compact();
    // BeginFrame comes first because it returns the current viewport; the camera must have that
    // size before its view is taken for the draw list.
    const Rect viewport = backend_->BeginFrame(camera_ ? camera_->background : clearColor_);
    if (camera_) camera_->SetViewportSize(viewport.Size());
    if (!drawing_)
    {
        stats_ = {};
        backend_->EndFrame();
        return;
    }
    drawList_.BeginFrame(ViewFor(viewport), backend_->EdgeFeatherPixels());

    rendering_ = true;
    const std::size_t count = renderers_.size(); // registered meanwhile: drawn next frame
    // Walks by index, not iterator, since a Submit that registers a renderer may reallocate the
    // vector.
    for (std::size_t i = 0; i < count; ++i)
    {
        Renderer* r = renderers_[i];
        // A slot can become null during this loop when an earlier Submit disables or destroys
        // another renderer.
        if (r && r->visible && r->IsActiveAndEnabled()) r->Submit(*this);
    }
    onSubmit_.Invoke(*this);
    rendering_ = false;

    stats_ = drawList_.Draw(*backend_, textures_);
    backend_->EndFrame();
    // Closes the holes left by renderers that unregistered while the frame was collected.
    Compact();
}

void RenderSystem::UploadTextures()
{
    // Ids are counted from 1 in the order the store made them.
    for (std::size_t id = 1; id <= textures_.Count(); ++id)
        if (const Image* image = textures_.Find(static_cast<TextureId>(id)))
            backend_->EnsureTexture(static_cast<TextureId>(id), *image);
}

void RenderSystem::Present()
{
    if (!pendingScreenshot_.empty())
    {
        SaveScreenshot(pendingScreenshot_);
        // Cleared whether or not the file was written, so a failed request is not retried every
        // frame.
        pendingScreenshot_.clear();
    }
    backend_->Present();
}

bool RenderSystem::SaveScreenshot(const std::string& path)
{
    Image pixels;
    if (!backend_->ReadPixels(pixels))
    {
        Log::Error("Screenshot '", path, "' not written: the backend has no pixels");
        return false;
    }
    return pixels.SavePng(path);
}

} // namespace Veltmoor::Platform
