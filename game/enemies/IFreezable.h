#pragma once
// An object whose physics bodies the blizzard may stop.
#include <vector>

namespace Veltmoor
{

namespace Platform
{
class Rigidbody;
}

class IFreezable
{
public:
    virtual ~IFreezable() = default;

    /// The object's bodies; they live as long as the object.
    virtual const std::vector<Platform::Rigidbody*>& Rigidbodies() const = 0;
};

} // namespace Veltmoor
