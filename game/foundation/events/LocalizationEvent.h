#pragma once
// The language in use (on change and when a label first runs).
#include "game/foundation/SystemLanguage.h"

namespace Veltmoor
{

class LocalizationEvent
{
public:
    explicit LocalizationEvent(SystemLanguage currentLanguage) : currentLanguage(currentLanguage) {}

    SystemLanguage CurrentLanguage() const { return currentLanguage; }

private:
    SystemLanguage currentLanguage;
};

} // namespace Veltmoor
