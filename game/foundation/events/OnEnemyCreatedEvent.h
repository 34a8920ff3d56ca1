/*
 * Carries a pointer to the enemy without owning it; the enemy must outlive the event's handling.
 */
#pragma once
// An enemy was created.

namespace Veltmoor
{

class BaseEnemy;

class OnEnemyCreatedEvent
{
public:
    explicit OnEnemyCreatedEvent(::Veltmoor::BaseEnemy* baseEnemy) : baseEnemy(baseEnemy) {}

    ::Veltmoor::BaseEnemy* BaseEnemy() const { return baseEnemy; }

private:
    ::Veltmoor::BaseEnemy* baseEnemy;
};

} // namespace Veltmoor
