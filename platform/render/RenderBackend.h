#pragma once
// Where batches end up. One implementation draws through an SDL renderer (a window or an offscreen
// software surface); another only counts, for headless runs that never look at pixels.
#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/render/Image.h"
#include "platform/render/RenderBatch.h"
#include "platform/render/TextureId.h"

namespace Veltmoor::Platform
{

class RenderBackend
{
public:
    virtual ~RenderBackend() = default;

    /// Starts a frame: clears the whole output to black, then the game viewport (the letterboxed 9:16
    /// area, see CameraView::Letterbox) to `background`. Returns that viewport in output pixels.
    virtual Rect BeginFrame(Color background) = 0;
    /// Makes sure texture `id` holds `image`: uploads it when the backend has not seen this id or has an
    /// older Version of it. Cheap when nothing changed.
    virtual void EnsureTexture(TextureId id, const Image& image) = 0;
    /// Draws one batch into the viewport; texture `id` must have been ensured this frame or before.
    virtual void DrawBatch(const RenderBatch& batch) = 0;
    /// Finishes the frame's drawing without showing it (a screenshot may still be read).
    virtual void EndFrame() = 0;
    /// Shows the frame on screen (windows only; nothing for offscreen and null backends).
    virtual void Present() = 0;

    /// The last frame's game-viewport pixels. For a window, only valid between EndFrame and Present
    /// (the window's back buffer is undefined after presenting); offscreen it is valid any time after
    /// the frame. False, leaving `out` as it was, when the backend has no pixels (the null backend).
    virtual bool ReadPixels(Image& out) = 0;

    /// The game viewport of the last BeginFrame (or of the output size before the first frame).
    virtual Rect Viewport() const = 0;
    /// Width of the alpha ramp that anti-aliases shape edges, in pixels. Renderers that snap vertices
    /// to whole pixels need a wider ramp than those with sub-pixel precision.
    virtual float EdgeFeatherPixels() const { return 1.0f; }
    /// Counted texture uploads since the backend was made.
    virtual std::size_t TextureUploads() const = 0;
};

} // namespace Veltmoor::Platform
