#pragma once
// A pressable element: raises OnClick when a finger that went down on it lifts over it (without having
// started a drag), and OnDown / OnUp around each press, while it is interactable.
#include "platform/ui/Selectable.h"

namespace Veltmoor::Platform
{

class Button final : public Selectable
{
public:
    Event<>& OnClick() { return onClick_; }

    void OnPointerClick(const PointerEvent& e) override;

private:
    Event<> onClick_;
};

} // namespace Veltmoor::Platform
