/*
 * Loads the localisation settings into a member before binding anything, so a failed load leaves
 * the container untouched.
 */
#include "game/services/ServicesInstaller.h"

#include "game/services/Localization.h"
#include "platform/di/Container.h"

namespace Veltmoor
{

void ServicesInstaller::Install(Platform::Container& container)
{
    localizationSettings = folder.Load<LocalizationSettings>();
    container.BindInstance(*localizationSettings);
    container.BindInstance(option);
    container.Bind<Localization>();
}

} // namespace Veltmoor
