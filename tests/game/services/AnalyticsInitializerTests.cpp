/*
 * Starts an AnalyticsInitializer by hand on a recording service and checks that the service is
 * initialised once and receives the loaded event.
 */
#include "game/services/AnalyticsInitializer.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/sdk/RecordingAnalytics.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

namespace Veltmoor
{
namespace
{

TEST(AnalyticsInitializer, StartsTheServiceThenReportsTheGameLoaded)
{
    Platform::Time time;
    Platform::Scene scene{time};
    Platform::RecordingAnalytics analytics;
    auto& initializer = scene.CreateObject("Analytics").AddComponent<AnalyticsInitializer>();
    initializer.Construct(analytics);
    initializer.Start();
    EXPECT_EQ(analytics.InitializeCount(), 1);
    // Comparing the whole list also rules out further or repeated events.
    EXPECT_EQ(analytics.Names(), std::vector<std::string>{"game_loaded"});
}

} // namespace
} // namespace Veltmoor
