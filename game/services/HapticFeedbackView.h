#pragma once
// The vibration switch of the settings menu.
#include "platform/core/Connection.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

namespace Veltmoor
{

class HapticFeedback;

namespace Platform
{
class AudioClip;
class Toggle;
} // namespace Platform

class HapticFeedbackView final : public Platform::Component
{
public:
    /// Editor reference; the switch must outlive this component.
    void SetParts(Platform::Toggle& enableDisableHaptic);
    /// Injection method; the service must outlive this component.
    void Construct(HapticFeedback& hapticFeedback) { this->hapticFeedback = &hapticFeedback; }
    void OnInject(Platform::Injector& injector) override
    {
        injector.Call(this, &HapticFeedbackView::Construct);
    }

    /// Clicks of a switch turned on and off (either may be nullptr).
    void SetSounds(const Platform::AudioClip* on, const Platform::AudioClip* off)
    {
        onSound = on;
        offSound = off;
    }

    void Start() override { Refresh(); }
    void OnDestroy() override { changed.Disconnect(); }

private:
    void Change(bool on);
    void Refresh();
    void Click(bool on) const;

    const Platform::AudioClip* onSound = nullptr;
    const Platform::AudioClip* offSound = nullptr;

    HapticFeedback* hapticFeedback = nullptr;
    Platform::Toggle* toggle = nullptr;
    Platform::Connection changed;
};

} // namespace Veltmoor
