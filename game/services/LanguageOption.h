#pragma once
// The language the device asks for: the command line's --language, else the system's. The localisation
// follows it only at a first start and only when it is one of the game's languages.
#include "platform/device/Language.h"

namespace Veltmoor
{

class LanguageOption
{
public:
    explicit LanguageOption(Platform::Language asked) : asked(asked) {}

    Platform::Language Asked() const { return asked; }

private:
    Platform::Language asked;
};

} // namespace Veltmoor
