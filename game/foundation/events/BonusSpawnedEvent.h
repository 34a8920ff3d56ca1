#pragma once
// A bonus box was spawned.

namespace Veltmoor
{

class BonusBoxView;

class BonusSpawnedEvent
{
public:
    explicit BonusSpawnedEvent(::Veltmoor::BonusBoxView* bonus) : bonus(bonus) {}

    ::Veltmoor::BonusBoxView* Bonus() const { return bonus; }

private:
    ::Veltmoor::BonusBoxView* bonus;
};

} // namespace Veltmoor
