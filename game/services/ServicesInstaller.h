#pragma once
// Binds the services every screen uses: for now the text lookup in the language the app was started in.
#include "game/foundation/Installer.h"
#include "game/services/LanguageOption.h"

namespace Veltmoor
{

class ServicesInstaller final : public Installer
{
public:
    explicit ServicesInstaller(Platform::Language language) : option(language) {}

    void Install(Platform::Container& container) override;

private:
    LanguageOption option;
};

} // namespace Veltmoor
