#pragma once
// Nudges the buy button with a short shake every few seconds while the purse covers the selected
// upgrade, so an affordable purchase catches the eye. The timer holds while the button is disabled.
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

namespace Veltmoor
{

class UpgradesView;
class UpgradesViewSettings;

namespace Platform
{
class RectTransform;
}

class UpgradeButtonShaker final : public Platform::Component
{
public:
    /// The panel and the button's rectangle must outlive this component.
    void SetParts(UpgradesView& view, Platform::RectTransform& buyButton)
    {
        upgradesView = &view;
        this->buyButton = &buyButton;
    }
    /// Injection method: the shake's delay; the settings must outlive this component.
    void Construct(const UpgradesViewSettings& settings);
    void OnInject(Platform::Injector& injector) override
    {
        injector.Call(this, &UpgradeButtonShaker::Construct);
    }

    void Update() override;
    float ShakeTimer() const { return shakeTimer; }

private:
    void Shake();

    UpgradesView* upgradesView = nullptr;
    Platform::RectTransform* buyButton = nullptr;
    float shakeDelay = 1;
    float shakeTimer = 0;
};

} // namespace Veltmoor
