#pragma once
// A service the container ticks once per frame, from its Initialize until the container is disposed.

namespace Veltmoor::Platform
{

class ITickable
{
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

} // namespace Veltmoor::Platform
