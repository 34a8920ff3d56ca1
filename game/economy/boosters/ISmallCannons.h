#pragma once
// What the boosters ask of the small cannons, which sit above them: whether one more cannon would fit.
namespace Veltmoor
{

class ISmallCannons
{
public:
    virtual ~ISmallCannons() = default;
    /// At least the cap of cannons present in the scene: a small-cannon booster would be wasted.
    virtual bool IsMaxCannons() const = 0;
};

} // namespace Veltmoor
