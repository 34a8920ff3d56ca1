/*
 * Announces a hit on the events bus, and does nothing without a bus or settings.
 */
#include "game/player/PlayerShell.h"

namespace Veltmoor
{

void PlayerShell::HitEffect()
{
    if (EventsBus* bus = EventsBus::Instance(); bus && settings)
        bus->Notify(EffectHitZombieEvent(&GetTransform(), &settings->HitEffect(), settings->HitEffectSkin()));
}

} // namespace Veltmoor
