/*
 * Runs the shop of one skin type: Start builds the tiles, and Refresh sets what is owned, selected
 * and marked from the current state. An owned tile is worn at once, while a locked one goes
 * through the buy window, whose event comes back to Buying. Both paths end in Change, which
 * applies the skin and refreshes. SetParts and Construct must both come before Start.
 */
#include "game/cosmetics/PurchasedSkinsShopView.h"

#include "game/cosmetics/PurchasedSkinsHolder.h"
#include "game/cosmetics/ShellSkins.h"
#include "game/cosmetics/SkinBuyWindow.h"
#include "game/cosmetics/SkinPurchases.h"
#include "game/cosmetics/SkinShopView.h"
#include "game/cosmetics/Skins.h"
#include "game/cosmetics/SkinsSettings.h"
#include "game/cosmetics/TurretSkins.h"
#include "game/economy/CurrenciesVault.h"
#include "game/foundation/ConfigurationError.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <algorithm>

namespace Veltmoor::Skin
{

void PurchasedSkinsShopView::SetParts(Parts p)
{
    // The skin type in here picks the holder, the ownership checks and the way a skin is applied,
    // so it must be settled before the tiles are built.
    parts = std::move(p);
    if (parts.skinBuyWindow)
        buying = parts.skinBuyWindow->OnBuying().Connect<&PurchasedSkinsShopView::Buying>(this);
}

void PurchasedSkinsShopView::Construct(Skins& s, SkinPurchases& p, CurrenciesVault& v,
                                       const SkinsSettings& st, TurretSkins& turrets, ShellSkins& shells)
{
    skins = &s;
    purchases = &p;
    vault = &v;
    settings = &st;
    turretSkins = &turrets;
    shellSkins = &shells;
}

const PurchasedSkinsHolder* PurchasedSkinsShopView::Holder() const
{
    // Null before Construct, which makes Start do nothing.
    return settings ? settings->Purchased(parts.skinType) : nullptr;
}

void PurchasedSkinsShopView::Start()
{
    const PurchasedSkinsHolder* holder = Holder();
    if (!holder || !tiles.empty()) return;
    // A currency change alters what is affordable and a skin change what is owned or worn, so both
    // redo the whole shop.
    currencies = vault->OnCurrenciesChanged().Connect<&PurchasedSkinsShopView::Refresh>(this);
    skinsChanged = skins->OnSkinsChanged().Connect<&PurchasedSkinsShopView::Refresh>(this);
    for (const PurchasedSkinSettings& skin : holder->Skins())
    {
        Platform::GameObject& object =
            GetScene().Instantiate(parts.skinShopViewAsset, parts.skinShopViewParent);
        auto* tile = object.GetComponent<SkinShopView>();
        if (!tile)
            throw ConfigurationError("the template \"" + parts.skinShopViewAsset + "\" has no SkinShopView");
        object.SetName(skin.Id()); // so a tile can be found by its skin ("Turrets/pink")
        tile->Initialize(skin, *holder);
        tileClicks.push_back(tile->OnClicked().Connect<&PurchasedSkinsShopView::Clicked>(this));
        tiles.push_back(tile);
    }
    // New tiles get their owned and selected state only here.
    Refresh();
}

bool PurchasedSkinsShopView::IsAnyPurchaseAvailable() const
{
    // Owned and VIP skins do not count, and the first affordable one settles the answer. With no
    // tiles it is false.
    for (const SkinShopView* tile : tiles)
        if (!tile->Settings()->IsVIP() && !skins->IsSkinExist(parts.skinType, tile->Settings()->Id()) &&
            purchases->IsAffordable(*tile->Settings()))
            return true;
    return false;
}

void PurchasedSkinsShopView::Refresh()
{
    const SkinSettings* current = skins->GetCurrentSkin(parts.skinType);
    for (SkinShopView* tile : tiles)
    {
        tile->SetOwned(skins->IsSkinExist(parts.skinType, tile->Settings()->Id()));
        tile->SetSelected(current && current->Id() == tile->Settings()->Id());
    }
    if (parts.interestPoint) parts.interestPoint->SetActive(IsAnyPurchaseAvailable());
    // Raised last, so listeners see finished tiles; ShopSkinsFlares answers it by calling
    // IsAnyPurchaseAvailable.
    onUIUpdated.Invoke();
}

void PurchasedSkinsShopView::Clicked(SkinShopView& tile)
{
    const PurchasedSkinSettings& skin = *tile.Settings();
    // Ownership is tested before VIP, so an owned VIP skin can still be worn by a press.
    if (skins->IsSkinExist(parts.skinType, skin.Id()))
    {
        Change(tile);
        return;
    }
    // VIP skins are not offered for currency, and an open window keeps its present offer.
    if (skin.IsVIP() || !parts.skinBuyWindow || parts.skinBuyWindow->IsOpen()) return;
    // Holder() is not null here, because tiles exist only if Start found one.
    parts.skinBuyWindow->Open(tile, Holder()->MainColor(), purchases->IsAffordable(skin));
}

void PurchasedSkinsShopView::Buying(SkinShopView& tile)
{
    // The shops share one buy window: only the shop whose tile it offers buys.
    if (std::find(tiles.begin(), tiles.end(), &tile) == tiles.end()) return;
    // A refused purchase leaves the worn skin as it was; a successful one is worn straight away.
    // The window closes in both cases.
    if (!purchases->Buy(*tile.Settings())) return;
    Change(tile);
}

void PurchasedSkinsShopView::Change(SkinShopView& tile)
{
    // Applied before the refresh, which reads the current skin again to move the selection.
    Apply(*tile.Settings());
    Refresh();
}

void PurchasedSkinsShopView::Apply(const SkinSettings& skin)
{
    // Shells go through their service because it also updates the picture in the shell settings,
    // beyond saving the choice.
    switch (parts.skinType)
    {
    case SkinType::Turret:
        turretSkins->ChangeSkin(skin);
        break;
    case SkinType::Shell:
        shellSkins->ChangeSkin(skin);
        break;
    default:
        // The companion turret wears its skin when it joins (SecondTurretSkins); here the choice is saved.
        skins->ChangeCurrentSkin(parts.skinType, skin.Id());
        break;
    }
}

} // namespace Veltmoor::Skin
