#pragma once
// What every hittable enemy shares: health, the timed hit flash and its cool-down, and destruction with
// its callbacks. Zombies, bosses and bonus boxes derive from it; each sets its main transform and health
// and says how it flashes.
#include "game/enemies/IHit.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Veltmoor
{

class BaseEnemy : public Platform::Component, public IHit
{
public:
    /// The point others aim at and follow; null until the subclass sets it.
    Platform::Transform* MainTransform() const { return mainTransform; }
    int Health() const override { return currentHealth; }
    int MaxHealth() const override { return maxHealth; }
    /// True once the enemy is a legal auto-aim target.
    bool IsAvailable() const { return isAvailable; }
    /// False while a hit flash or its cool-down runs.
    bool IsFlickAvailable() const { return isFlickAvailable; }
    /// True once it has been destroyed by any path (TryDestroy, or its object marked for destruction): it
    /// takes no more hits and is no target.
    bool IsRemoved() const;

    void Hit(HitType, int) override {}
    /// Raises OnDestroyed and destroys the enemy's object (at the end of the frame). Runs once: a second
    /// call does nothing.
    virtual void TryDestroy();

    Platform::Event<BaseEnemy&> OnDestroyed;
    Platform::Event<int, int> OnHealthChanged;
    Platform::Event<int> OnDamageGot;
    /// Raised once when the enemy leaves the game by any path: TryDestroy, or its object destroyed
    /// directly (a level reset removing bonus boxes, a boss reset). The enemy registry listens to it.
    Platform::Event<BaseEnemy&> OnRemoved;

    /// Publishes OnEnemyCreatedEvent. Subclasses that override Awake call this first.
    void Awake() override;
    void OnDestroy() override;

protected:
    BaseEnemy() = default;

    virtual void Flick() = 0;
    virtual void Unflick() = 0;
    /// Flashes now for `effectTime` seconds, then refuses new flashes for `delay` more (scaled time).
    void ChangeColor(float effectTime, float delay);
    void InvokeDamageGot(int damage) { OnDamageGot.Invoke(damage); }
    void InvokeHealthChangedEvent() { OnHealthChanged.Invoke(currentHealth, maxHealth); }
    void RaiseRemoved();

    Platform::Transform* mainTransform = nullptr;
    int currentHealth = 0;
    int maxHealth = 0;
    bool isAvailable = false;
    bool isFlickAvailable = true;
    bool destroyed = false;

private:
    Platform::Routine Flash(float effectTime, float delay);
    bool removedRaised = false;
};

} // namespace Veltmoor
