#pragma once
// What the boosters ask of the companion turret's owner, which sits above them: whether one is owned.
namespace Veltmoor
{

class ISecondTurretHolder
{
public:
    virtual ~ISecondTurretHolder() = default;
    /// A companion is owned (it may still be on its way into the scene at start-up).
    virtual bool HasTurret() const = 0;
};

} // namespace Veltmoor
