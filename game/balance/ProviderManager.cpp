/*
 * Builds the providers' template copy under the manager's own object and keeps a pointer to its
 * controller, which the accessors dereference without a check.
 */
#include "game/balance/ProviderManager.h"

#include "game/foundation/ConfigurationError.h"
#include "platform/scene/Scene.h"

namespace Veltmoor
{

void ProviderManager::LoadProvider()
{
    Platform::Scene& scene = GetScene();
    if (!scene.HasTemplate(TemplateName))
        throw ConfigurationError(std::string("the scene has no template named '") + TemplateName + "'");
    Platform::GameObject& copy = scene.Instantiate(TemplateName, &GetGameObject());
    // Non-owning: the pointer is valid only while the copy exists.
    providerController = copy.GetComponent<::Veltmoor::ProviderController>();
    if (providerController == nullptr)
        throw ConfigurationError(std::string("the '") + TemplateName +
                                 "' template has no ProviderController");
}

} // namespace Veltmoor
