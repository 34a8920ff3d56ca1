#pragma once
// The saved language: the one in use and whether it was ever chosen (by the system language at a first
// start, or by the player), after which the system language is no longer consulted.
#include "game/foundation/SystemLanguage.h"

namespace Veltmoor
{

class LocalizationData
{
public:
    SystemLanguage CurrentLanguage() const { return currentLanguage; }
    bool IsDefaultLanguageChanged() const { return isDefaultLanguageChanged; }

    void Choose(SystemLanguage language)
    {
        currentLanguage = language;
        isDefaultLanguageChanged = true;
    }

    template <typename Self, typename Archive> static void Members(Self& self, Archive& archive)
    {
        archive.Member("CurrentLanguage", self.currentLanguage);
        archive.Member("isDefaultLanguageChanged", self.isDefaultLanguageChanged);
    }

private:
    SystemLanguage currentLanguage = SystemLanguage::English;
    bool isDefaultLanguageChanged = false;
};

} // namespace Veltmoor
