#pragma once
// An on/off switch: a click flips it and raises OnValueChanged. It shows one child object while on and
// another while off (a check mark; a lit track with the knob right, a dark one with the knob left).
#include "platform/scene/Handle.h"
#include "platform/ui/Selectable.h"

namespace Veltmoor::Platform
{

class GameObject;

class Toggle final : public Selectable
{
public:
    bool IsOn() const { return on_; }
    /// Sets the state; raises OnValueChanged only when it changes.
    void SetIsOn(bool on);
    /// Sets the state without raising anything (loading a saved setting).
    void SetIsOnWithoutNotify(bool on);

    /// Objects active while on / while off; either may be nullptr. Refused (logged) for the toggle's own
    /// object or one above it, which would switch the toggle itself off.
    void SetVisuals(GameObject* whenOn, GameObject* whenOff);

    Event<bool>& OnValueChanged() { return onValueChanged_; }

    void OnPointerClick(const PointerEvent& e) override;

private:
    void Show();

    bool on_ = false;
    Handle<GameObject> whenOn_, whenOff_;
    Event<bool> onValueChanged_;
};

} // namespace Veltmoor::Platform
