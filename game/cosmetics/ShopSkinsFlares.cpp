/*
 * Turns the shops' refresh events into flare updates: SetShops connects to each shop, and Updated
 * asks each whether something is affordable.
 */
#include "game/cosmetics/ShopSkinsFlares.h"

#include "game/cosmetics/PurchasedSkinsShopView.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Veltmoor::Skin
{

void ShopSkinsFlares::SetShops(std::vector<Shop> list)
{
    shops = std::move(list);
    // Keeps only connections that belong to the new list.
    updates.clear();
    for (const Shop& shop : shops)
        if (shop.view) updates.push_back(shop.view->OnUIUpdated().Connect<&ShopSkinsFlares::Updated>(this));
}

void ShopSkinsFlares::Updated()
{
    // The event does not tell which shop raised it, so all of them are checked.
    for (const Shop& shop : shops)
    {
        if (!shop.view || !shop.flare) continue;
        const bool shine = shop.view->IsAnyPurchaseAvailable();
        // Shown only while running: at rest the streak would sit on the button's edge.
        shop.flare->GetGameObject().SetActive(shine);
        if (shine)
            AddFlare(*shop.flare);
        else
            RemoveFlare(*shop.flare);
    }
}

} // namespace Veltmoor::Skin
