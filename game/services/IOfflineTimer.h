#pragma once
// What the return notifications need to know of the pay for time away, which lives above them in the
// economy: whether it is open yet, and after how many minutes away it stops growing.
namespace Veltmoor
{

class IOfflineTimer
{
public:
    virtual ~IOfflineTimer() = default;
    virtual bool OfflineFunctionUnlocked() const = 0;
    virtual int MaxOfflineMin() const = 0;
};

} // namespace Veltmoor
