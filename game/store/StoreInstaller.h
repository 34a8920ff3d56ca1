#pragma once
// Binds the store's services.
#include "game/foundation/Installer.h"

namespace Veltmoor
{

class StoreInstaller final : public Installer
{
public:
    void Install(Platform::Container& container) override;
};

} // namespace Veltmoor
