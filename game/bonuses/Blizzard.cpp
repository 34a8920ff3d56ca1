/*
 * Turns two inputs, the bonus event and the level's end, into a timed active state that listeners
 * follow through two events. Start opens it, Tick counts frame time toward freezeTime, and either
 * Tick or End closes it.
 */
#include "game/bonuses/Blizzard.h"

#include "game/bonuses/BlizzardSettings.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/events/BlizzardBonusEvent.h"
#include "game/level/Level.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

namespace Veltmoor
{

Blizzard::Blizzard(const BlizzardSettings& settings, Level& level, Platform::Scene& scene)
    : settings(settings), scene(scene)
{
    if (EventsBus* bus = EventsBus::Instance()) bonus = bus->Subscribe<&Blizzard::Received>(this);
    ended = level.OnLevelEnded().Connect<&Blizzard::End>(this);
}

void Blizzard::Start()
{
    isActive = true;
    OnBlizzardStarted.Invoke();
}

void Blizzard::End()
{
    if (!isActive) return;
    isActive = false;
    OnBlizzardEnded.Invoke();
}

void Blizzard::Tick()
{
    if (!isActive) return;
    freezeTimer += scene.GetTime().DeltaTime();
    if (freezeTimer < settings.freezeTime) return;
    // Time beyond freezeTime is dropped, not carried over. The flag falls before the event, so a
    // listener that calls Start leaves the blizzard active.
    freezeTimer = 0;
    isActive = false;
    OnBlizzardEnded.Invoke();
}

void Blizzard::Dispose()
{
    bonus.Disconnect();
    ended.Disconnect();
}

} // namespace Veltmoor
