/*
 * Slides a panel between a remembered shown position and a point beyond a screen edge. Show, Hide
 * and SetHideForce each call Initialize first, which records that position and the screen corners
 * once. Show and Hide then kill the tween running on the transform before starting their own, so
 * the two never pull against each other. Without a tween manager they jump straight to the end and
 * ignore duration and delay. The shown flag turns true as soon as Show is called, but false only
 * when a hide ends.
 */
#include "game/presentation/HideBeyondScreen.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Veltmoor
{

Platform::RectTransform& HideBeyondScreen::Rect()
{
    return Platform::RectTransform::Of(GetGameObject());
}

void HideBeyondScreen::Start()
{
    if (settings.isIndependent) Initialize();
}

void HideBeyondScreen::Initialize()
{
    if (isInit) return;
    isInit = true;
    // The layout may not have placed the panel yet when it first runs: place it before reading where it is.
    Rect().Refresh();
    // Wherever the panel stands now becomes its shown position, so the first initialisation must
    // come before anything slides it away.
    startPoint = GetTransform().LocalPosition();
    ComputeCorners();
}

void HideBeyondScreen::ComputeCorners()
{
    Platform::RectTransform& rect = Rect();
    const Platform::Canvas* canvas = rect.RootCanvas();
    // Without a root canvas a screen of 1080 by 1920 is assumed.
    const Platform::Vector2 screen = canvas ? canvas->ScreenSize() : Platform::Vector2{1080, 1920};
    // Screen pixels run down from the top-left corner: the top-right corner is (width, 0).
    rect.ScreenToLocal({screen.x, 0}, topRightCoord);
    rect.ScreenToLocal({0, screen.y}, bottomLeftCoord);
}

void HideBeyondScreen::ChangeDirection(::Veltmoor::Direction direction)
{
    settings.direction = direction;
    Platform::RectTransform& rect = Rect();
    Platform::Vector2 pivot = rect.Pivot();
    // The pivot goes to the edge that faces the screen once the panel is hidden: 0 on x for RIGHT
    // is its left edge. The other axis keeps its pivot.
    switch (direction)
    {
    case Direction::RIGHT:
        pivot.x = 0;
        break;
    case Direction::LEFT:
        pivot.x = 1;
        break;
    case Direction::TOP:
        pivot.y = 0;
        break;
    case Direction::BOTTOM:
        pivot.y = 1;
        break;
    case Direction::DEFAULT:
        break;
    }
    rect.SetPivot(pivot);
    rect.Refresh();
    // The corners are held in the panel's own coordinates, so they are taken again once the pivot
    // has changed.
    ComputeCorners();
}

Platform::Vector3 HideBeyondScreen::EndPosition()
{
    Platform::RectTransform& rect = Rect();
    const Platform::Vector3 at = GetTransform().LocalPosition();
    const Platform::Vector2 size = rect.SizeDelta();
    const Platform::Vector2 pivot = rect.Pivot();
    const float offset = settings.offset;
    switch (settings.direction)
    {
    case Direction::RIGHT:
    case Direction::TOP:
        // The pivot term puts the panel's near edge, not its pivot, beyond the corner. For x = 0,
        // a corner at 540, an offset of 20, a width of 300 and a pivot of 0.5 this gives 540 + 20
        // + 150 = 710, so the left edge stands at 560, 20 past the corner.
        return {topRightCoord.x + at.x + offset + size.x * pivot.x,
                topRightCoord.y + at.y + offset + size.y * pivot.y, 0};
    case Direction::LEFT:
    case Direction::BOTTOM:
        // The mirror case also takes off the full size: with the corner at -540 and the same
        // panel, -540 - 300 - 20 + 150 = -710, which leaves the right edge at -560.
        return {bottomLeftCoord.x + at.x - size.x - offset + size.x * pivot.x,
                bottomLeftCoord.y + at.y - size.y - offset + size.y * pivot.y, 0};
    case Direction::DEFAULT:
        break;
    }
    return startPoint;
}

Platform::Vector3 HideBeyondScreen::HideTarget()
{
    const Platform::Vector3 end = EndPosition();
    const Platform::Vector3 at = GetTransform().LocalPosition();
    // EndPosition fills in both axes, but only the one leading to the edge is used: RIGHT with an
    // end of (710, 900) from (0, 100) gives (710, 100), so the panel doesn't slide diagonally.
    if (settings.direction == Direction::RIGHT || settings.direction == Direction::LEFT)
        return {end.x, at.y, 0};
    return {at.x, end.y, 0};
}

void HideBeyondScreen::Show(Action action, float duration, float delay)
{
    Initialize();
    isShow = true;
    GetGameObject().SetActive(true);
    auto* tweens = GetScene().GetSystem<Platform::TweenManager>();
    if (!tweens)
    {
        GetTransform().SetLocalPosition(startPoint);
        // Called for its effect, not its result: the rectangle adopts the position just set on the
        // transform.
        Rect().AnchoredPosition();
        if (action) action();
        return;
    }
    tweens->KillTarget(&GetTransform());
    // OutBack runs a little past the shown position and then settles back onto it.
    auto tween = tweens->MoveLocal(GetTransform(), startPoint, duration)
                     .SetDelay(delay)
                     .SetEase(Platform::Ease::OutBack);
    if (action) tween.OnComplete(std::move(action));
}

void HideBeyondScreen::Hide(float duration, Action action, float delay, bool hideAfterHiding)
{
    Initialize();
    if (settings.direction == Direction::DEFAULT) return;
    auto* tweens = GetScene().GetSystem<Platform::TweenManager>();
    if (!tweens)
    {
        SetHideForce(std::move(action), hideAfterHiding);
        return;
    }
    tweens->KillTarget(&GetTransform());
    // The target is worked out now, from the panel's present position, not when the delay has
    // passed.
    tweens->MoveLocal(GetTransform(), HideTarget(), duration)
        .SetDelay(delay)
        .OnComplete([this, action = std::move(action), hideAfterHiding]
                    { EndHiding(action, hideAfterHiding); });
}

void HideBeyondScreen::SetHideForce(Action action, bool hideAfterHiding)
{
    Initialize();
    if (settings.direction != Direction::DEFAULT)
    {
        if (auto* tweens = GetScene().GetSystem<Platform::TweenManager>())
            tweens->KillTarget(&GetTransform());
        GetTransform().SetLocalPosition(HideTarget());
        Rect().AnchoredPosition(); // adopts the move
    }
    // Reached with DEFAULT too: the panel is not moved, but it is still deactivated on request,
    // marked hidden, and the action runs.
    EndHiding(action, hideAfterHiding);
}

void HideBeyondScreen::EndHiding(const Action& action, bool hideAfterHiding)
{
    // The action comes last, so it can call Show again without its activation and shown flag being
    // overwritten here.
    if (hideAfterHiding) GetGameObject().SetActive(false);
    isShow = false;
    if (action) action();
}

void HideBeyondScreen::AddOffsetToStartPoint(Platform::Vector3 offset)
{
    // Only the remembered point shifts; the panel goes there at the next Show. Initialize assigns
    // this point, so an offset added before it has run is lost.
    startPoint = {startPoint.x + offset.x, startPoint.y + offset.y, startPoint.z + offset.z};
}

} // namespace Veltmoor
