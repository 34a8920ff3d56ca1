#pragma once
// The offer of pay for time away, one panel made from a template: the amount, a button that takes it and
// one that doubles it for an advertisement. It only reports the presses; its view decides what they do.
#include "platform/core/Connection.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Veltmoor
{

namespace Platform
{
class Button;
class Transform;
class UiText;
} // namespace Platform

class OfflineRevenueInfo final : public Platform::Component
{
public:
    struct Parts
    {
        Platform::UiText* revenueText = nullptr;
        Platform::Button* getRevenue = nullptr;
        Platform::Button* doublingRevenue = nullptr;
        Platform::Transform* card = nullptr; // grows in when the panel appears
    };
    static constexpr float ShowSeconds = 0.3f;
    static constexpr float HiddenScale = 0.85f;
    /// Given by the template; wires the two buttons.
    void SetParts(const Parts& parts);

    /// Shows `revenue` in its short form (1.50K).
    void Initialize(int revenue);
    void Start() override;
    void GetRevenue() { onGetting.Invoke(); }
    void DoubleRevenue() { onDoubling.Invoke(); }

    Platform::Event<>& OnGetting() { return onGetting; }
    Platform::Event<>& OnDoubling() { return onDoubling; }

private:
    Parts parts;
    Platform::Connection getting, doubling;
    Platform::Event<> onGetting, onDoubling;
};

} // namespace Veltmoor
