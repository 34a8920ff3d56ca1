#pragma once
// What the return notifications need to know of the timed reward case, which lives above them in the
// store: whether it is offered, whether it is open already, and how long until it is.
namespace Veltmoor
{

class IRewardCaseTimer
{
public:
    virtual ~IRewardCaseTimer() = default;
    virtual bool IsCaseAvailable() const = 0;
    virtual bool IsOpened() const = 0;
    /// Seconds until the case opens.
    virtual float ChestTimer() const = 0;
};

} // namespace Veltmoor
