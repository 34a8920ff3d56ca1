#pragma once
// Makes the balance providers reachable from everywhere without the container: a scene-level singleton
// that, when created, builds one copy of the "Providers" template below its own object and keeps that
// copy's ProviderController. Reach it as ProviderManager::Instance()->ProviderController().
#include "game/balance/ProviderController.h"
#include "game/foundation/Singleton.h"

namespace Veltmoor
{

class ProviderManager final : public Singleton<ProviderManager>
{
public:
    static constexpr const char* ObjectName = "ProviderManager";
    static constexpr const char* TemplateName = "Providers";

    /// The loaded controller; owned by the template copy below this object.
    const ::Veltmoor::ProviderController& ProviderController() const { return *providerController; }
    ::Veltmoor::ProviderController& ProviderController() { return *providerController; }

protected:
    /// Throws ConfigurationError when the scene has no "Providers" template or its copy has no controller.
    void OnAwaken() override { LoadProvider(); }

private:
    void LoadProvider();

    ::Veltmoor::ProviderController* providerController = nullptr;
};

} // namespace Veltmoor
