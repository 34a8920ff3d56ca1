#pragma once
// The root of a UI hierarchy. A screen-overlay canvas covers the game viewport and lays its children out
// in reference units (1080×1920 by default) scaled to the viewport; a world-space canvas sits in the world
// like any object (its Transform places it, one reference unit is one local unit) and is seen through a
// camera. Canvases are drawn in screen space after the world: world-space canvases first, then overlay
// canvases, each group in ascending sort order; within one canvas later siblings are drawn on top. A
// world-space canvas given a world sorting layer draws inside the world instead, at that layer and order
// like a renderer (after the renderers of the same layer and order), so later art covers it. A
// canvas below another canvas is part of that one (its sort order is not used). An overlay canvas places
// its own Transform over the viewport, so it is a root object.
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"

namespace Veltmoor::Platform
{

class Camera;
class RectTransform;

enum class CanvasMode
{
    ScreenOverlay,
    WorldSpace
};

class Canvas final : public Component
{
public:
    static constexpr Vector2 DefaultReferenceResolution{1080.0f, 1920.0f};

    /// Screen pixels per reference unit. `match` blends in log space between fitting the width (0) and
    /// the height (1), so a 0.5 match of a screen twice as wide and equally tall gives √2, not 1.5.
    /// Non-positive sizes give 1.
    static float ComputeScaleFactor(Vector2 screen, Vector2 reference, float match);

    CanvasMode Mode() const { return mode_; }
    void SetMode(CanvasMode mode);

    Vector2 ReferenceResolution() const { return reference_; }
    /// Refused (logged, unchanged) unless both sides are positive.
    void SetReferenceResolution(Vector2 reference);
    /// 0 fits the width (the default: the viewport is portrait and full-width rows must never clip),
    /// 1 fits the height; clamped to 0..1.
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);

    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order);

    /// Draws a world-space canvas among the world's renderers at sorting layer `layer` and `order`
    /// (health bars and labels behind foreground art). Ignored by overlay canvases.
    void SetWorldSorting(int layer, int order = 0);
    /// Back to the default: drawn over the whole world.
    void ClearWorldSorting() { inWorld_ = false; }
    /// Whether this canvas draws inside the world's layers (world space with a world sorting set).
    bool DrawsInWorld() const { return inWorld_ && mode_ == CanvasMode::WorldSpace; }
    int WorldLayer() const { return worldLayer_; }
    int WorldOrder() const { return worldOrder_; }

    /// The camera a world-space canvas is seen through; not owned, must outlive the canvas's use.
    /// Without one, world space is taken as screen pixels with y up.
    void SetCamera(const Camera* camera) { camera_ = camera; }
    const Camera* GetCamera() const { return camera_; }

    /// Screen pixels per reference unit (overlay); 1 for world space.
    float ScaleFactor() const { return mode_ == CanvasMode::ScreenOverlay ? scaleFactor_ : 1.0f; }
    /// The game viewport in pixels, as last given by the UI system (the reference resolution until then).
    Vector2 ScreenSize() const { return screen_; }
    /// Called by the UI system when the viewport changes; an overlay canvas re-fits its rectangle.
    void SetScreenSize(Vector2 pixels);

    /// Canvas world space → screen pixels (y down). Overlay world space is pixels with y up.
    Vector2 WorldToScreen(Vector3 world) const;
    /// Screen pixels → canvas world space on the canvas's plane; false when the camera cannot say.
    bool ScreenToWorld(Vector2 screen, Vector3& world) const;

    RectTransform& GetRectTransform();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit();

    CanvasMode mode_ = CanvasMode::ScreenOverlay;
    Vector2 reference_ = DefaultReferenceResolution;
    float match_ = 0.0f;
    int sortOrder_ = 0;
    bool inWorld_ = false;
    int worldLayer_ = 0, worldOrder_ = 0;
    const Camera* camera_ = nullptr;
    Vector2 screen_ = DefaultReferenceResolution;
    float scaleFactor_ = 1.0f;
};

} // namespace Veltmoor::Platform
