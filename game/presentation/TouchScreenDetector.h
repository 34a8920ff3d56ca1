#pragma once
// A tap-anywhere input for screens: put it on a UI element that catches presses over its area (a
// PointerArea), and every press there raises OnClicked while it is enabled.
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"

namespace Veltmoor
{

class TouchScreenDetector final : public Platform::Component, public Platform::PointerHandler
{
public:
    /// Editor value, and later changes: whether presses are reported.
    void ChangeEnableState(bool enable) { this->enable = enable; }
    bool IsEnabled() const { return enable; }

    Platform::Event<>& OnClicked() { return onClicked; }

    void OnPointerDown(const Platform::PointerEvent& event) override;

private:
    bool enable = true;
    Platform::Event<> onClicked;
};

} // namespace Veltmoor
