#pragma once
// The language in use, answering UnstableTriggerLocalizationEvent.
#include "game/foundation/SystemLanguage.h"

namespace Veltmoor
{

class UnstableLocalizationEvent
{
public:
    explicit UnstableLocalizationEvent(SystemLanguage currentLanguage) : currentLanguage(currentLanguage) {}

    SystemLanguage CurrentLanguage() const { return currentLanguage; }

private:
    SystemLanguage currentLanguage;
};

} // namespace Veltmoor
