/*
 * Raises the click event for pointer clicks, only while interactable.
 */
#include "platform/ui/Button.h"

namespace Veltmoor::Platform
{

void Button::OnPointerClick(const PointerEvent&)
{
    if (IsInteractable()) onClick_.Invoke();
}

} // namespace Veltmoor::Platform
