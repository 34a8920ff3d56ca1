/*
 * Registers a template that adds a ProviderController and loads the balance folder into it as the
 * object is built.
 */
#include "content/templates/Providers.h"

#include "game/balance/BalanceFolder.h"
#include "game/balance/ProviderController.h"
#include "game/balance/ProviderManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor::Templates
{

void Providers::Register(Platform::Scene& scene, std::filesystem::path balanceFolder)
{
    // The builder owns its BalanceFolder, so the caller's path need not stay alive. Reading waits
    // until the build.
    scene.RegisterTemplate(ProviderManager::TemplateName,
                           [folder = BalanceFolder(std::move(balanceFolder))](Platform::GameObject& root)
                           { root.AddComponent<ProviderController>().Load(folder); });
}

} // namespace Veltmoor::Templates
