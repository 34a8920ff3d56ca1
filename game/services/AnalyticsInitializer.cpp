/*
 * Initializes the injected analytics before sending the loaded event; without analytics it does
 * nothing.
 */
#include "game/services/AnalyticsInitializer.h"

#include "platform/sdk/Analytics.h"

namespace Veltmoor
{

void AnalyticsInitializer::Start()
{
    if (!analytics) return;
    analytics->Initialize();
    analytics->DesignEvent(GameLoaded);
}

} // namespace Veltmoor
