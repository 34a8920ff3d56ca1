#pragma once
// A widget that animates itself onto and off the screen. Screens drive their widgets through this one
// pair of calls without knowing how each one moves.
#include "platform/scene/Component.h"

namespace Veltmoor
{

class AnimationTween : public Platform::Component
{
public:
    /// Starts showing after `delay` seconds (a widget may ignore the delay).
    virtual void Show(float delay) = 0;
    /// Starts hiding after `delay` seconds (a widget may ignore the delay).
    virtual void Hide(float delay) = 0;
};

} // namespace Veltmoor
