#pragma once
// An enemy tuned by a settings asset, with the common health rule: a hit takes at most what is left
// (all of it for OneShot); reaching 0 destroys the enemy without a health change, anything else reports
// the new health.
#include "game/enemies/BaseEnemy.h"

namespace Veltmoor
{

template <typename TSettings> class Enemy : public BaseEnemy
{
public:
    /// Null until set; the settings asset outlives the enemy.
    const TSettings* Settings() const { return settings; }

    void Hit(HitType hitType, int damage) override
    {
        // Several shells can land in one physics step: once health is gone the rest must not take
        // health again, nor destroy the enemy a second time.
        if (destroyed || currentHealth <= 0) return;
        if (damage > currentHealth || hitType == HitType::OneShot) damage = currentHealth;
        currentHealth -= damage;
        InvokeDamageGot(damage);
        if (currentHealth <= 0)
            TryDestroy();
        else
            InvokeHealthChangedEvent();
    }

protected:
    Enemy() = default;

    const TSettings* settings = nullptr;
};

} // namespace Veltmoor
