/*
 * Settles the locale once at construction, from the override or from the system, and derives the
 * language from it. The initialisers depend on locale_ being declared before language_ in the
 * class.
 */
#include "platform/device/SystemLanguage.h"

#include <SDL.h>

#include <cstdlib>

namespace Veltmoor::Platform
{

SystemLanguage::SystemLanguage(std::string overrideLocale)
    : locale_(overrideLocale.empty() ? DetectLocale() : std::move(overrideLocale)),
      language_(LanguageFromLocale(locale_))
{
}

std::string SystemLanguage::DetectLocale()
{
    if (SDL_Locale* locales = SDL_GetPreferredLocales())
    {
        std::string found;
        if (locales[0].language)
        {
            // Copied before SDL_free releases the list. Language "ru" with country "RU" gives
            // "ru_RU".
            found = locales[0].language;
            if (locales[0].country) found += std::string("_") + locales[0].country;
        }
        SDL_free(locales);
        if (!found.empty()) return found;
    }
    // LANGUAGE is a colon-separated list in order of preference; the others hold a single locale.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        std::string text(value);
        // "de:en" gives "de", and text without a colon is kept whole. A leading colon gives an
        // empty string, so the next variable is tried.
        text = text.substr(0, text.find(':'));
        if (!text.empty()) return text;
    }
    return {};
}

} // namespace Veltmoor::Platform
