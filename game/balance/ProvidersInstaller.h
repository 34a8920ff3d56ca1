#pragma once
// Binds the balance providers of the provider manager for this load, so services take them as a
// constructor dependency (const ProviderController&) and none looks the manager up while the container
// builds it. The manager, a scene-level singleton, is reached here once, before any service exists.
#include "game/foundation/Installer.h"

namespace Veltmoor
{

class ProvidersInstaller final : public Installer
{
public:
    /// Throws ConfigurationError when there is no provider manager (no singleton home) or its template
    /// fails to load.
    void Install(Platform::Container& container) override;
};

} // namespace Veltmoor
