/*
 * Resolves the clip and texture names of each settings asset before binding it, so users of the
 * container get settings with sounds and sprites in place.
 */
#include "game/economy/GoldHolderSOInstaller.h"

#include "platform/di/Container.h"

namespace Veltmoor
{

void GoldHolderSOInstaller::Install(Platform::Container& container)
{
    holderSettings = folder.Load<GoldHolderSettings>();
    holderSettings->Bind(clips);
    goldSettings = folder.Load<GoldSettings>();
    goldSettings->Bind(textures);
    container.BindInstance(*holderSettings);
    container.BindInstance(*goldSettings);
}

} // namespace Veltmoor
