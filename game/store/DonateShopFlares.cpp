/*
 * Keeps the shines in step with the purse. Construct ties Evaluate to the purse's changes;
 * Evaluate asks the tab once and applies that answer through Shine to the tab's flare and those
 * alongside.
 */
#include "game/store/DonateShopFlares.h"

#include "game/economy/CurrenciesVault.h"
#include "game/store/DonateView.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Veltmoor
{

void DonateShopFlares::Construct(CurrenciesVault& vault)
{
    changed = vault.OnCurrenciesChanged().Connect<&DonateShopFlares::Evaluate>(this);
}

void DonateShopFlares::Evaluate()
{
    // A purse change that arrives before SetParts finds no tab and leaves the shines as they are.
    if (!donateView) return;
    const bool shine = donateView->IsPackForGameCurrencyAvailable();
    if (Platform::RectTransform* flare = donateView->Flare()) Shine(*flare, shine);
    for (Platform::RectTransform* flare : alongside)
        if (flare) Shine(*flare, shine);
}

void DonateShopFlares::Shine(Platform::RectTransform& flare, bool shine)
{
    // Shown only while running: at rest the streak would sit on the button's edge.
    flare.GetGameObject().SetActive(shine);
    if (shine)
        AddFlare(flare);
    else
        RemoveFlare(flare);
}

} // namespace Veltmoor
