#pragma once
// What taking a pickup does: publish its bonus's event. The receivers of the event do the rest.
namespace Veltmoor
{

class IBonusStrategy
{
public:
    virtual ~IBonusStrategy() = default;

    virtual void SendEvent() const = 0;
};

} // namespace Veltmoor
