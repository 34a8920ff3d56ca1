#pragma once
// An invisible element that catches every press over its rectangle: tap-anywhere screens, a full-screen
// "touch to continue", a blocker behind a popup. It draws nothing.
#include "platform/core/Event.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"

namespace Veltmoor::Platform
{

class PointerArea final : public Graphic, public PointerHandler
{
public:
    Event<const PointerEvent&>& OnDown() { return onDown_; }
    Event<const PointerEvent&>& OnUp() { return onUp_; }
    Event<const PointerEvent&>& OnClick() { return onClick_; }

    void Paint(UiPainter&) override {}
    bool Draws() const override { return false; }

    void OnPointerDown(const PointerEvent& e) override { onDown_.Invoke(e); }
    void OnPointerUp(const PointerEvent& e) override { onUp_.Invoke(e); }
    void OnPointerClick(const PointerEvent& e) override { onClick_.Invoke(e); }

private:
    Event<const PointerEvent&> onDown_, onUp_, onClick_;
};

} // namespace Veltmoor::Platform
