#pragma once
// Starts the analytics service when the scene first runs and reports that the game has loaded.
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

namespace Veltmoor
{

namespace Platform
{
class Analytics;
}

class AnalyticsInitializer final : public Platform::Component
{
public:
    static constexpr const char* GameLoaded = "game_loaded";

    /// Injection method; the analytics must outlive this component.
    void Construct(Platform::Analytics& analytics) { this->analytics = &analytics; }
    void OnInject(Platform::Injector& injector) override
    {
        injector.Call(this, &AnalyticsInitializer::Construct);
    }

    void Start() override;

private:
    Platform::Analytics* analytics = nullptr;
};

} // namespace Veltmoor
