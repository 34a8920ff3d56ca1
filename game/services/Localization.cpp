/*
 * Holds the language in use and looks texts up in it. The saved choice is loaded first, and the
 * device's language is considered only if none was ever made. Each change goes through
 * ChangeLanguage, which updates the data, saves it and then tells the bus. Labels that ask later
 * get the current language through a separate event.
 */
#include "game/services/Localization.h"

#include "game/balance/ProviderController.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/Loader.h"
#include "game/foundation/Saver.h"
#include "game/foundation/events/LocalizationEvent.h"
#include "game/foundation/events/UnstableLocalizationEvent.h"
#include "game/foundation/events/UnstableTriggerLocalizationEvent.h"
#include "game/services/LocalizationSettings.h"
#include "platform/core/Log.h"

namespace Veltmoor
{

namespace
{

// The game's languages go by name, so a system language counts only when it is called like one of them.
bool IsGameLanguage(Platform::Language language)
{
    const std::string_view name = Platform::LanguageName(language);
    return name == "Russian" || name == "English";
}

} // namespace

Localization::Localization(const LocalizationSettings& settings, const ProviderController& providers,
                           Platform::DataFolder& folder, const LanguageOption& option)
    : Localization(settings, providers.LocalizationProvider(), folder, option.Asked())
{
}

// The members are initialised in declaration order, so the settings and folder are bound before
// the data is loaded through them.
Localization::Localization(const LocalizationSettings& settings, const LocalizationProvider& rows,
                           Platform::DataFolder& folder, Platform::Language asked)
    : settings(settings), rows(rows), folder(folder),
      data(Loader::LoadWithCrypto<LocalizationData>(folder, settings.SaveLoadSettings()))
{
    // Once a choice is saved this block is skipped, so a later change of the device's language has
    // no effect.
    if (!data.IsDefaultLanguageChanged())
    {
        if (IsGameLanguage(asked))
        {
            Platform::Log::Info("Exist");
            // The cast keeps the number, so both enums must give the game's languages the same
            // values. ChangeLanguage also marks the language as chosen, which ends the check above
            // for later starts.
            ChangeLanguage(static_cast<SystemLanguage>(asked));
        }
        else
        {
            Platform::Log::Info("Does not exist");
        }
    }
    if (EventsBus* bus = EventsBus::Instance())
        unstableTrigger = bus->Subscribe<&Localization::SendUnstableLocalization>(this);
}

std::string Localization::GetLocalization(std::string_view id) const
{
    return rows.GetLocalization(data.CurrentLanguage(), id);
}

std::string Localization::GetLocalization(SystemLanguage language, std::string_view id) const
{
    return rows.GetLocalization(language, id);
}

void Localization::ChangeLanguage(SystemLanguage language)
{
    data.Choose(language);
    // Saved before it is announced: if the save throws, no LocalizationEvent goes out and labels
    // keep their old texts, though CurrentLanguage already returns the new one.
    Saver::SaveWithCrypto(folder, data, settings.SaveLoadSettings());
    if (EventsBus* bus = EventsBus::Instance()) bus->Notify(LocalizationEvent(language));
}

// Answers with the current language and changes or saves nothing, so it can be asked for any
// number of times.
void Localization::SendUnstableLocalization(const UnstableTriggerLocalizationEvent&)
{
    if (EventsBus* bus = EventsBus::Instance())
        bus->Notify(UnstableLocalizationEvent(data.CurrentLanguage()));
}

} // namespace Veltmoor
