#pragma once
// An enemy of the wave took damage (feeds the score).
// Passed to handlers by const reference; it has no setters, so no handler changes what the next reads.

namespace Veltmoor
{

class EnemyGettingDamageEvent
{
public:
    explicit EnemyGettingDamageEvent(int damage) : damage(damage) {}

    int Damage() const { return damage; }

private:
    int damage;
};

} // namespace Veltmoor
