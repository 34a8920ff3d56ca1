#pragma once
// Press feedback: the element shrinks while a finger holds it and springs back on release, on real time
// so that it answers while the game is frozen.
#include "game/presentation/ClickButtonTweenSettings.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"

namespace Veltmoor
{

class ClickButtonTween final : public Platform::Component, public Platform::PointerHandler
{
public:
    void SetSettings(const ClickButtonTweenSettings& settings) { this->settings = settings; }

    void OnPointerDown(const Platform::PointerEvent&) override { ScaleTo(settings.smallSize); }
    void OnPointerUp(const Platform::PointerEvent&) override { ScaleTo({1, 1, 1}); }

private:
    void ScaleTo(Platform::Vector3 size);

    ClickButtonTweenSettings settings;
};

} // namespace Veltmoor
