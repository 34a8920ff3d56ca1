/*
 * Sends a single trigger event over the bus when the component starts, or nothing if there is no
 * bus.
 */
#include "game/services/UnstableTextEventSender.h"

#include "game/foundation/EventsBus.h"
#include "game/foundation/events/UnstableTriggerLocalizationEvent.h"

namespace Veltmoor
{

void UnstableTextEventSender::Start()
{
    if (EventsBus* bus = EventsBus::Instance()) bus->Notify(UnstableTriggerLocalizationEvent{});
}

} // namespace Veltmoor
