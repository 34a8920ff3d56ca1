/*
 * Registers a builder that adds a ProviderController to the template's root and loads it at once,
 * so worksheets are read when the template is built, not here.
 */
#include "game/balance/ProvidersTemplate.h"

#include "game/balance/BalanceFolder.h"
#include "game/balance/ProviderController.h"
#include "game/balance/ProviderManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor
{

void ProvidersTemplate::Register(Platform::Scene& scene, std::filesystem::path balanceFolder)
{
    // The lambda owns its BalanceFolder, so it can run long after Register has returned.
    scene.RegisterTemplate(ProviderManager::TemplateName,
                           [folder = BalanceFolder(std::move(balanceFolder))](Platform::GameObject& root)
                           { root.AddComponent<ProviderController>().Load(folder); });
}

} // namespace Veltmoor
