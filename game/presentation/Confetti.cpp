/*
 * Waits for the level's rewarding event, then requests the sound through the bus and starts the
 * bursts.
 */
#include "game/presentation/Confetti.h"

#include "game/foundation/EventsBus.h"
#include "game/foundation/events/PlaySoundEvent.h"
#include "game/level/Level.h"
#include "platform/ui/UiParticles.h"

namespace Veltmoor
{

void Confetti::Construct(Level& level)
{
    rewarding = level.OnRewarding().Connect<&Confetti::Play>(this);
}

void Confetti::Play()
{
    // Without a bus only the sound is lost; the bursts still play.
    if (EventsBus* bus = EventsBus::Instance()) bus->Notify(PlaySoundEvent(confettiClip));
    for (Platform::UiParticles* burst : confetti)
        burst->Play();
}

} // namespace Veltmoor
