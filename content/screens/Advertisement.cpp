/*
 * Hands both arguments straight to the platform's overlay and keeps no state itself.
 */
#include "content/screens/Advertisement.h"

#include "platform/engine/AdOverlay.h"

namespace Veltmoor::Screens
{

void Advertisement::Build(Platform::Scene& scene, Platform::DesktopRewardedAds& ads)
{
    Platform::AdOverlay::Create(scene, ads);
}

} // namespace Veltmoor::Screens
