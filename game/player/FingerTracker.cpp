#include "game/player/FingerTracker.h"

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"

namespace Veltmoor
{

void FingerTracker::Tick()
{
    if (const Platform::Input* input = scene.GetSystem<Platform::Input>())
        Track(*input);
    else
        isTracking = false;
}

void FingerTracker::Track(const Platform::Input& input)
{
    const Platform::Finger* first = input.FirstFinger();
    // Asked where the finger is now: a panel may have opened under it, or it may have slid onto a button.
    isTracking = first != nullptr && !input.IsOverUiNow(*first);
    if (first) touchPosition = first->position;
}

} // namespace Veltmoor
