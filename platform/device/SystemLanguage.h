#pragma once
// The player's preferred language as the system reports it (or as a command-line option overrides it),
// so the first start can follow the machine's language.
#include "platform/device/Language.h"

#include <string>

namespace Veltmoor::Platform
{

class SystemLanguage
{
public:
    /// Reads the preferred locale now; a non-empty `overrideLocale` (such as "ru" or "en") wins over it.
    explicit SystemLanguage(std::string overrideLocale = {});

    /// The locale the language was taken from, e.g. "ru_RU" or "en"; empty when nothing was found.
    const std::string& Locale() const { return locale_; }
    Language Get() const { return language_; }
    /// The numeric code saves store (English = 10, Russian = 30).
    int Code() const { return static_cast<int>(language_); }
    std::string_view Name() const { return LanguageName(language_); }

    /// The system's first preferred locale: SDL's list, else LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
    static std::string DetectLocale();

private:
    std::string locale_;
    Language language_;
};

} // namespace Veltmoor::Platform
