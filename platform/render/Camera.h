#pragma once
// The orthographic camera the world is seen through: it looks from its transform's position and shows
// `orthographicSize` world units above and below the centre; the width follows the viewport's aspect.
// While enabled it is the main camera of the scene's RenderSystem.
#include "platform/core/Color.h"
#include "platform/render/CameraView.h"
#include "platform/scene/Component.h"

namespace Veltmoor::Platform
{

class RenderSystem;

class Camera : public Component
{
public:
    /// Half the view's height in world units.
    float orthographicSize = 9.6f;
    /// Fills the game viewport before anything is drawn.
    Color background = Color::Hex(0x141A2E);

    /// The current view: position from the transform, size from the viewport the render system last drew.
    CameraView View() const;
    /// Viewport pixels (y down, origin top-left of the game area) to world units, and back.
    Vector2 ScreenToWorld(Vector2 screen) const { return View().ScreenToWorld(screen); }
    Vector2 WorldToScreen(Vector2 world) const { return View().WorldToScreen(world); }
    float Aspect() const { return View().Aspect(); }

    /// Game-viewport size in pixels; the render system updates it every frame. 1080 x 1920 until then.
    Vector2 ViewportSize() const { return viewportSize_; }
    void SetViewportSize(Vector2 size) { viewportSize_ = size; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    RenderSystem* system_ = nullptr;
    Vector2 viewportSize_{1080.0f, 1920.0f};
};

} // namespace Veltmoor::Platform
