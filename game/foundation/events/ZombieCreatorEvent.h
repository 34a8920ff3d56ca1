#pragma once
// A zombie and its health bar were created.

namespace Veltmoor
{

class Zombie;
class HealthBarView;

class ZombieCreatorEvent
{
public:
    ZombieCreatorEvent(::Veltmoor::Zombie* zombie, ::Veltmoor::HealthBarView* healthBar)
        : zombie(zombie), healthBar(healthBar)
    {
    }

    ::Veltmoor::Zombie* Zombie() const { return zombie; }
    ::Veltmoor::HealthBarView* HealthBar() const { return healthBar; }

private:
    ::Veltmoor::Zombie* zombie;
    ::Veltmoor::HealthBarView* healthBar;
};

} // namespace Veltmoor
