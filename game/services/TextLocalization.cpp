/*
 * Fills a label at injection and again from the bus, with both paths meeting in ChangeText.
 */
#include "game/services/TextLocalization.h"

#include "game/foundation/EventsBus.h"
#include "game/foundation/events/LocalizationEvent.h"
#include "game/services/Localization.h"
#include "platform/ui/UiText.h"

namespace Veltmoor
{

void TextLocalization::Construct(Localization& localization)
{
    this->localization = &localization;
    if (EventsBus* bus = EventsBus::Instance()) changed = bus->Subscribe<&TextLocalization::ChangeText>(this);
    // Uses a locally made event for the first fill. SetId must come before injection, or the label
    // stays unfilled until the next event.
    ChangeText(LocalizationEvent(localization.CurrentLanguage()));
}

void TextLocalization::ChangeText(const LocalizationEvent& event)
{
    if (localization && text) text->SetText(localization->GetLocalization(event.CurrentLanguage(), id));
}

} // namespace Veltmoor
