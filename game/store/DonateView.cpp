/*
 * Connects the tiles' clicks while the tab is enabled and works out what the purse can afford. A
 * click passes through BuyPack to the pack's own purchase kind, which picks the request to send.
 */
#include "game/store/DonateView.h"

#include "game/economy/CurrenciesVault.h"
#include "game/foundation/CurrencyType.h"
#include "game/store/IPurchase.h"
#include "game/store/Pack.h"

namespace Veltmoor
{

void DonateView::OnEnable()
{
    clicks.clear();
    for (Pack* pack : packs)
        if (pack) clicks.push_back(pack->OnClicked().Connect<&DonateView::BuyPack>(this));
}

void DonateView::BuyPack(const PackSettings& packSettings)
{
    // Both callbacks are empty, so the tab is not told how the purchase ended.
    packSettings.Purchase().SendEvent(packSettings, {}, {});
}

bool DonateView::IsPackForGameCurrencyAvailable() const
{
    if (!currenciesVault) return false;
    const float crystals = static_cast<float>(currenciesVault->GetCurrency(CurrencyType::Crystals));
    for (const Pack* pack : packs)
    {
        const PackSettings* settings = pack ? pack->Settings() : nullptr;
        if (!settings) continue;
        const PackSettings::PurchaseData& price = settings->Pack().Purchase();
        // An exact match counts: 50 crystals cover a price of 50, the same limit the customer
        // applies.
        if (price.purchaseCurrency == PurchaseCurrency::Crystals && price.count <= crystals) return true;
    }
    return false;
}

} // namespace Veltmoor
