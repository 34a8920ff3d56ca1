#pragma once
// A streak of light that sweeps across a button while it can be pressed, pausing between sweeps, and
// waits at its start while the button cannot. Runs on real time.
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

namespace Veltmoor
{

class UpgradesViewSettings;

namespace Platform
{
class Button;
class RectTransform;
} // namespace Platform

class UpgradeButtonFlare final : public Platform::Component
{
public:
    struct Parts
    {
        Platform::Button* button = nullptr;
        /// Swept along its anchored x from `fromX` to `toX` (reference units).
        Platform::RectTransform* flare = nullptr;
        float fromX = 0;
        float toX = 0;
    };
    void SetParts(const Parts& parts) { this->parts = parts; }
    /// Injection method: the sweep's speed and pause; the settings must outlive this component.
    void Construct(const UpgradesViewSettings& settings) { this->settings = &settings; }
    void OnInject(Platform::Injector& injector) override
    {
        injector.Call(this, &UpgradeButtonFlare::Construct);
    }

    void Update() override;

private:
    void Place(float x);

    Parts parts;
    const UpgradesViewSettings* settings = nullptr;
    float waiting = 0;
};

} // namespace Veltmoor
