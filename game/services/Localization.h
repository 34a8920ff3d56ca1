#pragma once
// The language texts are shown in, saved once chosen, and the lookup of a text by its id in the
// localisation rows. Labels follow LocalizationEvent on the bus; late labels ask for
// UnstableLocalizationEvent through UnstableTriggerLocalizationEvent.
#include "game/foundation/SystemLanguage.h"
#include "game/services/LanguageOption.h"
#include "game/services/LocalizationData.h"
#include "platform/core/Connection.h"

#include <string>
#include <string_view>
#include <tuple>

namespace Veltmoor
{

namespace Platform
{
class DataFolder;
}

class LocalizationProvider;
class LocalizationSettings;
class ProviderController;
class UnstableTriggerLocalizationEvent;

class Localization
{
public:
    using Dependencies = std::tuple<const LocalizationSettings&, const ProviderController&,
                                    Platform::DataFolder&, const LanguageOption&>;

    /// Loads the saved language. While none was ever chosen, takes the asked language when the game has
    /// it (and saves that choice), else keeps the saved one. The rows, settings and folder must outlive
    /// this service.
    Localization(const LocalizationSettings& settings, const ProviderController& providers,
                 Platform::DataFolder& folder, const LanguageOption& option);
    Localization(const LocalizationSettings& settings, const LocalizationProvider& rows,
                 Platform::DataFolder& folder, Platform::Language asked);

    SystemLanguage CurrentLanguage() const { return data.CurrentLanguage(); }
    const LocalizationData& Data() const { return data; }
    /// The text of `id` in the current language; empty when no row has it.
    std::string GetLocalization(std::string_view id) const;
    /// The text of `id` in `language`; empty when no row has it.
    std::string GetLocalization(SystemLanguage language, std::string_view id) const;
    /// Marks the language as chosen, saves it and publishes LocalizationEvent, so every label follows at
    /// once. Throws SaveWriteError when the save fails (the language in use has changed all the same).
    void ChangeLanguage(SystemLanguage language);

private:
    void SendUnstableLocalization(const UnstableTriggerLocalizationEvent& event);

    const LocalizationSettings& settings;
    const LocalizationProvider& rows;
    Platform::DataFolder& folder;
    LocalizationData data;
    Platform::Connection unstableTrigger;
};

} // namespace Veltmoor
