#include "game/services/Localization.h"

#include "game/balance/ProviderController.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/events/LocalizationEvent.h"

namespace Veltmoor
{

Localization::Localization(const ProviderController& providers, const LanguageOption& option)
    : Localization(providers.LocalizationProvider(), option.Language())
{
}

Localization::Localization(const LocalizationProvider& rows, SystemLanguage language)
    : rows(rows), currentLanguage(language)
{
}

std::string Localization::GetLocalization(std::string_view id) const
{
    std::string text = rows.GetLocalization(currentLanguage, id);
    return text.empty() ? std::string(id) : text;
}

void Localization::ChangeLanguage(SystemLanguage language)
{
    currentLanguage = language;
    if (EventsBus* bus = EventsBus::Instance()) bus->Notify(LocalizationEvent(language));
}

} // namespace Veltmoor
