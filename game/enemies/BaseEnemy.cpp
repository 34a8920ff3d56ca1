/*
 * Announces an enemy when it awakes, times its hit flash and reports its end. TryDestroy and
 * OnDestroy both pass through RaiseRemoved, whose flag lets only the first call raise OnRemoved.
 */
#include "game/enemies/BaseEnemy.h"

#include "game/foundation/EventsBus.h"
#include "game/foundation/events/OnEnemyCreatedEvent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

namespace Veltmoor
{

bool BaseEnemy::IsRemoved() const
{
    return destroyed || GetGameObject().IsDestroying();
}

void BaseEnemy::Awake()
{
    if (EventsBus* bus = EventsBus::Instance()) bus->Notify(OnEnemyCreatedEvent(this));
}

void BaseEnemy::TryDestroy()
{
    if (destroyed) return;
    // Set before the events, so a handler that calls TryDestroy again returns at once.
    destroyed = true;
    OnDestroyed.Invoke(*this);
    RaiseRemoved();
    GetScene().Destroy(GetGameObject());
}

void BaseEnemy::OnDestroy()
{
    RaiseRemoved();
}

void BaseEnemy::RaiseRemoved()
{
    if (removedRaised) return;
    removedRaised = true;
    OnRemoved.Invoke(*this);
}

void BaseEnemy::ChangeColor(float effectTime, float delay)
{
    StartRoutine(Flash(effectTime, delay));
}

Platform::Routine BaseEnemy::Flash(float effectTime, float delay)
{
    // Stays false through flash and cool-down: an effectTime of 0.1 and a delay of 0.2 refuse
    // flashes for about 0.3 seconds. Callers must check it themselves, since ChangeColor does not.
    isFlickAvailable = false;
    Flick();
    for (float timer = 0.0f; timer < effectTime;)
    {
        timer += GetTime().DeltaTime();
        co_await Platform::WaitFrame{};
    }
    Unflick();
    // The cool-down: hits still take health, but a flash on every shell would read as one long glow.
    for (float timer = 0.0f; timer < delay;)
    {
        timer += GetTime().DeltaTime();
        co_await Platform::WaitFrame{};
    }
    isFlickAvailable = true;
}

} // namespace Veltmoor
