/*
 * Fits a canvas to the screen and converts points between screen pixels and canvas world space.
 * Changes of mode, reference, match or screen size end in Fit, which recomputes the scale and, for
 * an overlay, rewrites its rectangle and transform. The canvas registers with the UiSystem while
 * enabled, and changes of mode or sort order are noted to the scene because the UI's canvas list
 * depends on them.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

#include <cmath>

namespace Veltmoor::Platform
{

float Canvas::ComputeScaleFactor(Vector2 screen, Vector2 reference, float match)
{
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
    // Logarithms make doubling and halving cancel out: 2160x960 against 1080x1920 gives 1 and -1,
    // so a match of 0.5 yields 2^0 = 1, where a plain average of 2 and 0.5 would give 1.25.
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    return std::exp2(Mathf::Lerp(logWidth, logHeight, Mathf::Clamp01(match)));
}

void Canvas::SetMode(CanvasMode mode)
{
    if (mode == mode_) return;
    mode_ = mode;
    GetScene().NoteStructureChange(); // the UI lists canvases by mode
    Fit();
}

void Canvas::SetSortOrder(int order)
{
    if (order == sortOrder_) return;
    sortOrder_ = order;
    GetScene().NoteStructureChange(); // the UI lists canvases by sort order
}

void Canvas::SetReferenceResolution(Vector2 reference)
{
    if (reference.x <= 0 || reference.y <= 0)
    {
        Log::Warning("Canvas '", GetGameObject().Name(), "': reference resolution must be positive, kept ",
                     reference_.x, "x", reference_.y);
        return;
    }
    reference_ = reference;
    Fit();
}

void Canvas::SetMatchWidthOrHeight(float match)
{
    match_ = Mathf::Clamp01(match);
    Fit();
}

void Canvas::SetWorldSorting(int layer, int order)
{
    // Kept whatever the mode is; DrawsInWorld checks the mode as well, so the setting takes effect
    // once the canvas is in world space.
    inWorld_ = true;
    worldLayer_ = layer;
    worldOrder_ = order;
}

void Canvas::SetScreenSize(Vector2 pixels)
{
    // The engine reports the screen every frame: refitting to the same size would mark every element
    // under the canvas as moved.
    if (pixels.x <= 0 || pixels.y <= 0 || pixels == screen_) return;
    screen_ = pixels;
    Fit();
}

RectTransform& Canvas::GetRectTransform()
{
    return RectTransform::Of(GetGameObject());
}

void Canvas::Fit()
{
    scaleFactor_ = ComputeScaleFactor(screen_, reference_, match_);
    // A world-space canvas is placed by its owner, so its transform is left alone.
    if (mode_ != CanvasMode::ScreenOverlay) return;
    RectTransform& rt = GetRectTransform();
    rt.SetPivot({0.5f, 0.5f});
    // At 540x1200 with match 0 the scale is 0.5, so the rectangle is 1080x2400 units and covers
    // the screen exactly once scaled. The centred pivot goes with the position at half the screen.
    rt.SetSizeDelta(screen_ / scaleFactor_);
    Transform& t = GetTransform();
    t.SetLocalPosition({screen_.x * 0.5f, screen_.y * 0.5f, 0.0f});
    t.SetLocalScale({scaleFactor_, scaleFactor_, 1.0f});
    t.SetLocalEulerAngles({});
}

Vector2 Canvas::WorldToScreen(Vector3 world) const
{
    if (mode_ == CanvasMode::WorldSpace && camera_) return camera_->WorldToScreen(world.XY());
    // Flips y, as pixels count down and world space up: on a 1920 high screen, world y 1900 is
    // pixel y 20.
    return {world.x, screen_.y - world.y};
}

bool Canvas::ScreenToWorld(Vector2 screen, Vector3& world) const
{
    if (mode_ == CanvasMode::WorldSpace && camera_)
    {
        // An orthographic camera sees the canvas's plane the same at every depth.
        world = {camera_->ScreenToWorld(screen), GetTransform().Position().z};
        return true;
    }
    world = {screen.x, screen_.y - screen.y, 0.0f};
    return true;
}

void Canvas::Awake()
{
    GetRectTransform();
    // Taking the size now fits the canvas without waiting for the next report.
    if (auto* ui = GetScene().GetSystem<UiSystem>()) screen_ = ui->ScreenSize();
    Fit();
}

void Canvas::OnEnable()
{
    if (auto* ui = GetScene().GetSystem<UiSystem>())
        ui->AddCanvas(*this);
    else
        Log::Warning("Canvas '", GetGameObject().Name(),
                     "' has no UI system in its scene: it is neither drawn nor touched");
}

void Canvas::OnDisable()
{
    if (auto* ui = GetScene().GetSystem<UiSystem>()) ui->RemoveCanvas(*this);
}

} // namespace Veltmoor::Platform
