#pragma once
// The language texts are shown in, and the lookup of a text by its id in the localisation rows. Labels
// read GetLocalization when they are built and follow LocalizationEvent on the bus when it changes.
#include "game/foundation/SystemLanguage.h"
#include "game/services/LanguageOption.h"

#include <string>
#include <string_view>
#include <tuple>

namespace Veltmoor
{

class LocalizationProvider;
class ProviderController;

class Localization
{
public:
    using Dependencies = std::tuple<const ProviderController&, const LanguageOption&>;

    /// Starts in the asked language. The rows must outlive this service.
    Localization(const ProviderController& providers, const LanguageOption& option);
    Localization(const LocalizationProvider& rows, SystemLanguage language);

    SystemLanguage CurrentLanguage() const { return currentLanguage; }
    /// The text of `id` in the current language; the id itself when no row has it, so a missing text
    /// shows up on screen rather than as a blank.
    std::string GetLocalization(std::string_view id) const;
    /// Switches the language and publishes LocalizationEvent, so every label follows at once.
    void ChangeLanguage(SystemLanguage language);

private:
    const LocalizationProvider& rows;
    SystemLanguage currentLanguage;
};

} // namespace Veltmoor
