#pragma once
// A vertical scroll list: a viewport (which clips) and a content rectangle, a direct child of the
// viewport, that a finger drags up and down. Past the ends the content stretches like rubber and springs
// back (Elastic) or stops dead (Clamped); let go mid-flick and it coasts to a stop. Runs on real time,
// so lists scroll while the game is paused.
//
// Normalised position: 1 shows the top of the content, 0 its bottom.
#include "platform/core/Event.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/DragHandler.h"

namespace Veltmoor::Platform
{

class RectTransform;

enum class ScrollMovement
{
    Elastic,
    Clamped,
    Unrestricted
};

class ScrollView final : public Component, public DragHandler
{
public:
    /// Refused (logged) when `content` is not a child of `viewport`.
    void SetRects(RectTransform& viewport, RectTransform& content);
    RectTransform* Viewport() const { return viewport_.Get(); }
    RectTransform* Content() const { return content_.Get(); }

    void SetMovement(ScrollMovement movement) { movement_ = movement; }
    /// Seconds the elastic spring takes to bring overstretched content back (about).
    void SetElasticity(float seconds) { elasticity_ = seconds > 0.01f ? seconds : 0.01f; }
    void SetInertia(bool inertia) { inertia_ = inertia; }
    /// Fraction of the speed kept after one second of coasting (0..1).
    void SetDecelerationRate(float rate);

    /// 1 at the top, 0 at the bottom; content no taller than the viewport reads 1.
    float VerticalNormalizedPosition();
    /// Moves the content at once (clamped to 0..1 unless Unrestricted); stops any coasting.
    void SetVerticalNormalizedPosition(float position);
    /// The normalised position (0..1) at which `item`, a descendant of the content, sits centred in
    /// the viewport. Does not move anything.
    float NormalizedPositionToCenter(RectTransform& item);

    /// Content units per second along y (positive: content moving up).
    float Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = 0; }
    bool IsDragging() const { return dragging_; }

    /// Raised with the new normalised position whenever the content moved.
    Event<float>& OnValueChanged() { return onValueChanged_; }

    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    void LateUpdate() override;
    void OnDisable() override;

    /// Advances coasting and springing by `seconds` (LateUpdate calls it with the real frame time).
    void Step(float seconds);

private:
    struct Bounds
    {
        float min = 0, max = 0;
        float Size() const { return max - min; }
    };
    bool Ready() const { return viewport_ && content_; }
    Bounds ViewBounds();
    Bounds ContentBounds();
    /// How far the content must move (after moving by `delta`) to be back inside the allowed range.
    float OffsetAfter(float delta);
    void SetContentY(float y);
    float ContentY();
    void NotifyIfMoved();

    Handle<RectTransform> viewport_, content_;
    ScrollMovement movement_ = ScrollMovement::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float velocity_ = 0;
    bool dragging_ = false;
    int dragFinger_ = -1;
    float pointerStartY_ = 0;
    float contentStartY_ = 0;
    float previousY_ = 0;
    bool hasPrevious_ = false;
    float lastNotified_ = -1e30f;
    Event<float> onValueChanged_;
};

} // namespace Veltmoor::Platform
