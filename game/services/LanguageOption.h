#pragma once
// The language the app was asked to start in: the command line's --language, else the system's, read as
// one of the game's two languages (English for any other).
#include "game/foundation/SystemLanguage.h"
#include "platform/device/Language.h"

namespace Veltmoor
{

class LanguageOption
{
public:
    explicit LanguageOption(Platform::Language asked)
        : language(asked == Platform::Language::Russian ? SystemLanguage::Russian : SystemLanguage::English)
    {
    }

    SystemLanguage Language() const { return language; }

private:
    SystemLanguage language;
};

} // namespace Veltmoor
