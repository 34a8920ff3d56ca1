#pragma once
// A service the container initialises once, after every eager service exists and the scene objects
// have been injected (or right after its own creation, when it is created lazily later than that).

namespace Veltmoor::Platform
{

class IInitializable
{
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

} // namespace Veltmoor::Platform
