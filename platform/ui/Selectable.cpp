/*
 * Turns held fingers and interactability into a tint and a scale. The pointer methods count
 * presses and set the scale to aim for, ApplyLook works out the state and colours the graphic, and
 * Update picks up a state that changed unannounced and moves the scale one step per frame.
 * Disabling restores the resting scale and marks the look as stale, so the next Update applies it
 * again.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

#include <cmath>

namespace Veltmoor::Platform
{

void Selectable::SetInteractable(bool interactable)
{
    if (interactable == interactable_) return;
    interactable_ = interactable;
    if (!interactable && presses_ > 0)
    {
        // A press that loses its button never clicks; let go of the look now rather than at lift.
        presses_ = 0;
        scaleTarget_ = restScale_;
        scaling_ = true;
    }
    ApplyLook();
}

bool Selectable::IsInteractable() const
{
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::EffectAt(GetGameObject()).interactable;
}

void Selectable::SetTargetGraphic(Graphic* graphic)
{
    target_ = graphic;
    ApplyLook();
}

Graphic* Selectable::TargetGraphic()
{
    if (!target_) target_ = GetComponent<Graphic>();
    return target_.Get();
}

void Selectable::SetLook(const SelectableLook& look)
{
    look_ = look;
    ApplyLook();
}

SelectableState Selectable::State() const
{
    // Disabled wins over Pressed. A canvas group's veto leaves the count alone, so a finger still
    // held reads as pressed again once the veto ends.
    if (!IsInteractable()) return SelectableState::Disabled;
    return presses_ > 0 ? SelectableState::Pressed : SelectableState::Normal;
}

void Selectable::ApplyLook()
{
    shown_ = State();
    lookApplied_ = true;
    Graphic* g = TargetGraphic();
    if (!g) return;
    if (shown_ == SelectableState::Disabled && look_.useDisabledColor)
        g->SetColorOverride(look_.disabledColor);
    else if (g->HasColorOverride())
        g->ClearColorOverride();
    switch (shown_)
    {
    case SelectableState::Normal:
        g->SetTint(look_.normal);
        break;
    case SelectableState::Pressed:
        g->SetTint(look_.pressed);
        break;
    case SelectableState::Disabled:
        // The override already holds the final colour, so the tint stays white to leave it
        // unchanged.
        g->SetTint(look_.useDisabledColor ? Color::White() : look_.disabled);
        break;
    }
}

void Selectable::Awake()
{
    ApplyLook();
}

void Selectable::Update()
{
    // A canvas group above may have changed interactability without telling anyone.
    if (!lookApplied_ || State() != shown_) ApplyLook();
    if (scaling_) AnimateScale(GetTime().UnscaledDeltaTime());
}

void Selectable::AnimateScale(float deltaSeconds)
{
    Transform& t = GetTransform();
    const Vector3 s = t.LocalScale();
    // The axis with the larger resting scale sets the pace. At rest 1 and pressed scale 0.94 the
    // span is 0.06; with 0.08 s for the trip, a 0.016 s frame moves 0.012, so it takes five
    // frames.
    const float span =
        std::fabs(1.0f - look_.pressedScale) * std::max(std::fabs(restScale_.x), std::fabs(restScale_.y));
    const float step = look_.scaleSeconds > 0 ? span * deltaSeconds / look_.scaleSeconds : 1e9f;
    const Vector2 next{Mathf::MoveTowards(s.x, scaleTarget_.x, step),
                       Mathf::MoveTowards(s.y, scaleTarget_.y, step)};
    t.SetLocalScale({next.x, next.y, s.z});
    if (next == scaleTarget_) scaling_ = false;
}

void Selectable::OnDisable()
{
    if (presses_ > 0 || scaling_)
    {
        presses_ = 0;
        const Vector3 s = GetTransform().LocalScale();
        GetTransform().SetLocalScale({restScale_.x, restScale_.y, s.z});
        scaling_ = false;
    }
    lookApplied_ = false;
}

void Selectable::OnPointerDown(const PointerEvent&)
{
    if (!IsInteractable()) return;
    if (presses_++ == 0)
    {
        // While the scale is still moving, restScale_ already holds the true rest. Reading it
        // halfway back, at 0.97 say, would leave the object smaller after every quick press.
        if (!scaling_)
        {
            const Vector3 s = GetTransform().LocalScale();
            restScale_ = {s.x, s.y};
        }
        scaleTarget_ = restScale_ * look_.pressedScale;
        scaling_ = look_.pressedScale != 1.0f;
    }
    ApplyLook();
    onDown_.Invoke();
}

void Selectable::OnPointerUp(const PointerEvent&)
{
    // Nothing is counted when the down was refused, or when SetInteractable or OnDisable dropped
    // the press; such a lift raises no event.
    if (presses_ == 0) return;
    if (--presses_ == 0)
    {
        scaleTarget_ = restScale_;
        scaling_ = look_.pressedScale != 1.0f;
    }
    ApplyLook();
    onUp_.Invoke();
}

} // namespace Veltmoor::Platform
