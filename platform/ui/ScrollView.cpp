/*
 * Scrolls content vertically inside a viewport by changing the content's anchored y. While a
 * finger drags, the position follows from where the drag began, and Step measures the speed; after
 * release Step springs the content back or lets it coast. Both paths use OffsetAfter, which tells
 * how far the content must move to cover the view again. Bounds are in the viewport's local space,
 * and listeners hear of a change through NotifyIfMoved.
 */
#include "platform/ui/ScrollView.h"

#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace Veltmoor::Platform
{

namespace
{
// How far content dragged `overStretch` units past its end moves: less and less as it goes further.
float RubberDelta(float overStretch, float viewSize)
{
    if (viewSize <= 0) return 0;
    // The result approaches viewSize without reaching it: 100 units past the end of a 500 unit
    // view give a = 1.11 and a movement of about 50.
    const float a = std::fabs(overStretch) * 0.55f / viewSize + 1.0f;
    return (1.0f - 1.0f / a) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}
} // namespace

void ScrollView::SetRects(RectTransform& viewport, RectTransform& content)
{
    // ContentBounds reads the content's local position as viewport coordinates, which holds for a
    // direct child only. On failure the previous rectangles stay in use.
    if (content.GetTransform().Parent() != &viewport.GetTransform())
    {
        Log::Error("ScrollView '", GetGameObject().Name(), "': content '", content.GetGameObject().Name(),
                   "' must be a direct child of viewport '", viewport.GetGameObject().Name(), "'");
        return;
    }
    viewport_ = &viewport;
    content_ = &content;
    // Keeps the next Step from taking the jump between two contents for speed.
    hasPrevious_ = false;
}

void ScrollView::SetDecelerationRate(float rate)
{
    decelerationRate_ = Mathf::Clamp01(rate);
}

ScrollView::Bounds ScrollView::ViewBounds()
{
    const Rect r = viewport_->GetRect();
    return {r.y, r.y + r.height};
}

ScrollView::Bounds ScrollView::ContentBounds()
{
    // GetRect comes first because it also updates the local position read below.
    const Rect r = content_->GetRect();
    const Transform& t = content_->GetTransform();
    const float y = t.LocalPosition().y;
    const float s = t.LocalScale().y;
    const float a = y + r.y * s, b = y + (r.y + r.height) * s;
    Bounds bounds{std::min(a, b), std::max(a, b)};
    // Content shorter than the view counts as tall as the view, grown away from its pivot: a short list
    // cannot scroll and rests against the edge its pivot is on.
    const float excess = ViewBounds().Size() - bounds.Size();
    if (excess > 0)
    {
        // With a view of 500, content of 300 and the pivot at the top, min drops by 200 and max
        // stays.
        const float pivot = content_->Pivot().y;
        bounds.min -= excess * pivot;
        bounds.max += excess * (1 - pivot);
    }
    return bounds;
}

float ScrollView::ContentY()
{
    return content_->AnchoredPosition().y;
}

void ScrollView::SetContentY(float y)
{
    const Vector2 p = content_->AnchoredPosition();
    content_->SetAnchoredPosition({p.x, y});
}

float ScrollView::OffsetAfter(float delta)
{
    if (movement_ == ScrollMovement::Unrestricted) return 0;
    const Bounds view = ViewBounds();
    Bounds content = ContentBounds();
    content.min += delta;
    content.max += delta;
    // The top edge wins when the content is shorter than the view: short lists sit at the top.
    const float topGap = view.max - content.max;
    // ContentBounds is at least as tall as the view, so a real gap can exist at one end at a time.
    // The small tolerance keeps rounding from starting a correction.
    const float bottomGap = view.min - content.min;
    if (topGap > 0.001f) return topGap;
    if (bottomGap < -0.001f) return bottomGap;
    return 0;
}

float ScrollView::VerticalNormalizedPosition()
{
    if (!Ready()) return 0;
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    // The position is 1 at the top and 0 at the bottom. Content that fits counts as at the top,
    // which also avoids dividing by zero.
    if (content.Size() <= view.Size() + 0.001f) return 1.0f;
    return (view.min - content.min) / (content.Size() - view.Size());
}

void ScrollView::SetVerticalNormalizedPosition(float position)
{
    if (!Ready() || std::isnan(position)) return;
    if (movement_ != ScrollMovement::Unrestricted) position = Mathf::Clamp01(position);
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    const float hidden = content.Size() - view.Size();
    const float wantedMin = view.min - position * hidden;
    // The content's lower edge moves one to one with its anchored y, so the missing distance can
    // be added directly.
    SetContentY(ContentY() + (wantedMin - content.min));
    velocity_ = 0;
    NotifyIfMoved();
}

float ScrollView::NormalizedPositionToCenter(RectTransform& item)
{
    if (!Ready()) return 0;
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    const float hidden = content.Size() - view.Size();
    if (hidden <= 0) return 1.0f;
    const Rect r = item.GetRect();
    const Vector3 centre =
        item.GetTransform().TransformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0});
    // Going through world space lets the item sit at any depth below the content.
    const float itemY = viewport_->GetTransform().InverseTransformPoint(centre).y;
    // Moving the content by d moves the item by d; centring it needs d = view centre - item.
    const float newContentMin = content.min + (view.min + view.Size() * 0.5f - itemY);
    // Items near either end can't be centred without a gap, so the result stops at 0 or 1.
    return Mathf::Clamp01((view.min - newContentMin) / hidden);
}

void ScrollView::OnBeginDrag(const PointerEvent& e)
{
    if (!Ready() || dragging_) return;
    // From where the finger went down, so the content stays under it instead of lagging by the threshold.
    Vector2 local;
    if (!viewport_->ScreenToLocal(e.pressPosition, local)) return;
    dragging_ = true;
    dragFinger_ = e.fingerId;
    pointerStartY_ = local.y;
    contentStartY_ = ContentY();
    velocity_ = 0;
}

void ScrollView::OnDrag(const PointerEvent& e)
{
    if (!Ready() || !dragging_ || e.fingerId != dragFinger_) return;
    Vector2 local;
    if (!viewport_->ScreenToLocal(e.position, local)) return;
    // Measured from the start of the drag rather than summed from deltas, so corrections at an
    // edge don't build up and the content meets the finger again on the way back.
    float y = contentStartY_ + (local.y - pointerStartY_);
    const float offset = OffsetAfter(y - ContentY());
    y += offset;
    // y is at the edge by now; elastic movement gives back the damped part of the overshoot, so a
    // finger 100 units too far shows about 50 in a 500 unit view.
    if (movement_ == ScrollMovement::Elastic && offset != 0) y -= RubberDelta(offset, ViewBounds().Size());
    SetContentY(y);
    NotifyIfMoved();
}

void ScrollView::OnEndDrag(const PointerEvent& e)
{
    // The speed is left alone so that Step can coast on it.
    if (e.fingerId != dragFinger_) return;
    dragging_ = false;
    dragFinger_ = -1;
}

void ScrollView::LateUpdate()
{
    Step(GetTime().UnscaledDeltaTime());
}

void ScrollView::OnDisable()
{
    // Later OnDrag calls from the same finger are ignored until a new drag begins.
    dragging_ = false;
    dragFinger_ = -1;
    velocity_ = 0;
}

void ScrollView::Step(float dt)
{
    if (!Ready() || dt <= 0) return;
    const float offset = OffsetAfter(0);
    if (!dragging_ && (offset != 0 || velocity_ != 0))
    {
        float y = ContentY();
        if (movement_ == ScrollMovement::Elastic && offset != 0)
        {
            // SmoothDamp keeps its speed in velocity_, so the spring continues from the speed of
            // the release.
            y = Mathf::SmoothDamp(y, y + offset, velocity_, elasticity_, dt);
            if (std::fabs(velocity_) < 1) velocity_ = 0;
        }
        else if (inertia_)
        {
            // The rate is the share of speed left after one second, whatever the frame rate: at
            // 0.25, a speed of 1000 falls to 500 in half a second.
            velocity_ *= std::pow(decelerationRate_, dt);
            if (std::fabs(velocity_) < 1) velocity_ = 0;
            y += velocity_ * dt;
        }
        else
        {
            velocity_ = 0;
        }
        if (movement_ == ScrollMovement::Clamped) y += OffsetAfter(y - ContentY());
        SetContentY(y);
    }
    if (dragging_ && inertia_ && hasPrevious_)
    {
        const float newVelocity = (ContentY() - previousY_) / dt;
        // Blending evens out jerky fingers: a step of 0.02 s takes over a fifth of the new speed.
        velocity_ = Mathf::Lerp(velocity_, newVelocity, Mathf::Clamp01(dt * 10));
    }
    previousY_ = ContentY();
    hasPrevious_ = true;
    NotifyIfMoved();
}

void ScrollView::NotifyIfMoved()
{
    const float p = VerticalNormalizedPosition();
    if (p == lastNotified_) return;
    // Stored before the call, so a listener that sets the position again is compared with the
    // current value.
    lastNotified_ = p;
    onValueChanged_.Invoke(p);
}

} // namespace Veltmoor::Platform
