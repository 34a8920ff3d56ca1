/*
 * Listens on the bus from Awake on and fills its label in the language each event carries.
 */
#include "game/services/UnstableTextLocalization.h"

#include "game/foundation/EventsBus.h"
#include "game/foundation/events/UnstableLocalizationEvent.h"
#include "game/services/Localization.h"
#include "platform/ui/UiText.h"

namespace Veltmoor
{

void UnstableTextLocalization::Awake()
{
    if (EventsBus* bus = EventsBus::Instance())
        changed = bus->Subscribe<&UnstableTextLocalization::ChangeText>(this);
}

void UnstableTextLocalization::ChangeText(const UnstableLocalizationEvent& event)
{
    // An event that arrives before both injection and SetId have happened is ignored.
    if (localization && text) text->SetText(localization->GetLocalization(event.CurrentLanguage(), id));
}

} // namespace Veltmoor
