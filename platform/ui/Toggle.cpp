/*
 * Keeps an on/off state and switches two objects to match; clicks go through SetIsOn, so listeners
 * hear of them.
 */
#include "platform/ui/Toggle.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace Veltmoor::Platform
{

void Toggle::SetIsOn(bool on)
{
    if (on == on_) return;
    // State and visuals change first, so a listener that reads IsOn sees the new value.
    SetIsOnWithoutNotify(on);
    onValueChanged_.Invoke(on_);
}

void Toggle::SetIsOnWithoutNotify(bool on)
{
    on_ = on;
    Show();
}

void Toggle::SetVisuals(GameObject* whenOn, GameObject* whenOff)
{
    // Both are checked before either is stored, so a refusal keeps the old pair.
    for (GameObject* go : {whenOn, whenOff})
        if (go && GetTransform().IsChildOf(go->GetTransform()))
        {
            Log::Error("Toggle '", GetGameObject().Name(), "': '", go->Name(),
                       "' holds the toggle itself and cannot be switched");
            return;
        }
    whenOn_ = whenOn;
    whenOff_ = whenOff;
    Show();
}

void Toggle::Show()
{
    if (GameObject* go = whenOn_.Get()) go->SetActive(on_);
    if (GameObject* go = whenOff_.Get()) go->SetActive(!on_);
}

void Toggle::OnPointerClick(const PointerEvent&)
{
    if (IsInteractable()) SetIsOn(!on_);
}

} // namespace Veltmoor::Platform
