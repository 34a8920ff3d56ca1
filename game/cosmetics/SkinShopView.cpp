/*
 * Fills and switches the parts of one shop tile. SetParts must run before Initialize, which writes
 * into the parts, and SetOwned and SetSelected then toggle what is visible. A part left null is
 * skipped, so a template may omit it. Presses are passed on through OnClicked.
 */
#include "game/cosmetics/SkinShopView.h"

#include "game/cosmetics/PurchasedSkinsHolder.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

#include <cmath>
#include <string>

namespace Veltmoor::Skin
{

void SkinShopView::SetParts(Parts p)
{
    parts = p;
    if (parts.button) clicked = parts.button->OnClick().Connect<&SkinShopView::Click>(this);
}

void SkinShopView::Initialize(const PurchasedSkinSettings& skin, const PurchasedSkinsHolder& holder)
{
    // Only the address is kept; Settings() gives nullptr until this has run.
    settings = &skin;
    if (parts.icon) parts.icon->SetTexture(skin.Icon());
    if (parts.purchaseIcon) parts.purchaseIcon->SetTexture(skin.CurrencyIcon());
    // Prices are whole crystals; written without digit grouping, the same in every language.
    if (parts.price)
        parts.price->SetText(std::to_string(static_cast<long long>(std::lround(skin.Purchase().count))));
    if (parts.lockIcon) parts.lockIcon->SetColor(holder.LockColor());
    if (parts.background) parts.background->SetBorder(6, holder.MainColor());
    if (parts.price && skin.IsVIP()) parts.price->GetGameObject().SetActive(false);
    // A tile starts without its frame. The owned state is not touched here, so the caller sets it
    // with SetOwned.
    SetSelected(false);
}

void SkinShopView::SetOwned(bool owned)
{
    if (parts.lockState) parts.lockState->SetActive(!owned);
    if (parts.unlockState) parts.unlockState->SetActive(owned);
}

void SkinShopView::SetSelected(bool selected)
{
    if (parts.frame) parts.frame->SetActive(selected);
}

} // namespace Veltmoor::Skin
