#pragma once
// A service the container ticks once more at the very end of each frame, after every phase (drawing and
// the deferred destruction included), from its Initialize until the container is disposed.

namespace Veltmoor::Platform
{

class ILateTickable
{
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

} // namespace Veltmoor::Platform
