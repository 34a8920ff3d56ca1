/*
 * Fills the seven providers one after another from one balance folder. An exception stops the
 * sequence, leaving the later providers unloaded.
 */
#include "game/balance/ProviderController.h"

#include "game/balance/BalanceFolder.h"

namespace Veltmoor
{

void ProviderController::Load(const BalanceFolder& folder)
{
    folder.Load(bulletsPerSecondProvider);
    folder.Load(firepowerProvider);
    folder.Load(goldProvider);
    folder.Load(levelProvider);
    folder.Load(localizationProvider);
    folder.Load(bonusesProvider);
    folder.Load(rewardChestProvider);
}

} // namespace Veltmoor
