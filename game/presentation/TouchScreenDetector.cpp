/*
 * Turns pointer presses into an event, dropping them while disabled.
 */
#include "game/presentation/TouchScreenDetector.h"

namespace Veltmoor
{

void TouchScreenDetector::OnPointerDown(const Platform::PointerEvent&)
{
    if (enable) onClicked.Invoke();
}

} // namespace Veltmoor
