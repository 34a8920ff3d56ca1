/*
 * Offers one tile's skin and leaves the purchase itself to the listeners of the buying event. Open
 * fills the parts and pops the window in, Close starts the pop-out, and Hidden finishes it. `open`
 * turns false as soon as closing starts, while `tile` stays set until Hidden. Parts left null are
 * skipped.
 */
#include "game/cosmetics/SkinBuyWindow.h"

#include "game/cosmetics/PurchasedSkinSettings.h"
#include "game/cosmetics/SkinShopView.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/events/PlaySoundEvent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

#include <cmath>
#include <string>

namespace Veltmoor::Skin
{

namespace
{
void Play(const Platform::AudioClip* clip)
{
    if (EventsBus* bus = EventsBus::Instance()) bus->Notify(PlaySoundEvent(clip));
}
} // namespace

void SkinBuyWindow::SetParts(Parts p)
{
    parts = p;
    if (parts.buyButton) buyClicked = parts.buyButton->OnClick().Connect<&SkinBuyWindow::Buy>(this);
    if (parts.closeButton) closeClicked = parts.closeButton->OnClick().Connect<&SkinBuyWindow::Close>(this);
    if (parts.root) parts.root->SetActive(false);
}

void SkinBuyWindow::Open(SkinShopView& shopTile, Platform::Color mainColor, bool affordable)
{
    tile = &shopTile;
    open = true;
    const PurchasedSkinSettings& skin = *shopTile.Settings();
    // Only the label is rounded, with halves going up: a price of 2.5 shows as 3.
    if (parts.cost)
        parts.cost->SetText(std::to_string(static_cast<long long>(std::lround(skin.Purchase().count))));
    if (parts.productIcon) parts.productIcon->SetTexture(skin.Icon());
    if (parts.currencyIcon) parts.currencyIcon->SetTexture(skin.CurrencyIcon());
    if (parts.buyButton) parts.buyButton->SetInteractable(affordable);
    if (parts.buyButtonImg)
        parts.buyButtonImg->SetColor(affordable ? parts.enableBuyButton : parts.disableBuyButton);
    if (parts.windowBackground) parts.windowBackground->SetBorder(6, mainColor);
    if (parts.root) parts.root->SetActive(true);
    if (!parts.window) return;
    parts.window->SetLocalScale({0.3f, 0.3f, 1});
    auto* tweens = GetScene().GetSystem<Platform::TweenManager>();
    if (!tweens)
    {
        // Without tweens nothing would grow the window from 0.3, so it takes full size at once.
        parts.window->SetLocalScale({1, 1, 1});
        return;
    }
    // Stops a pop-out still running from a recent Close, which would shrink the window while this
    // tween grows it.
    tweens->KillTarget(parts.window);
    tweens->Scale(*parts.window, 1.0f, parts.duration).SetEase(Platform::Ease::OutBack).SetUpdate(true);
}

void SkinBuyWindow::Buy()
{
    // During the pop-out the tile is still set, so it is `open` that turns a late press away.
    if (!open || !tile) return;
    Play(parts.buyClip);
    // Must come before Close, which may reach Hidden at once and clear the tile.
    onBuying.Invoke(*tile);
    Close();
}

void SkinBuyWindow::Close()
{
    if (!open) return;
    open = false;
    Play(parts.closeClip);
    if (parts.buyButton) parts.buyButton->SetInteractable(false);
    auto* tweens = GetScene().GetSystem<Platform::TweenManager>();
    if (!parts.window || !tweens)
    {
        // With nothing to animate, the window hides and raises OnClosed within this call.
        Hidden();
        return;
    }
    tweens->KillTarget(parts.window);
    tweens->Scale(*parts.window, 0.3f, parts.duration)
        .SetEase(Platform::Ease::InQuad)
        .SetUpdate(true)
        .OnComplete([this] { Hidden(); });
}

void SkinBuyWindow::Hidden()
{
    if (parts.root) parts.root->SetActive(false);
    // Cleared before the event, so a listener that opens the window again keeps its new tile.
    tile = nullptr;
    onClosed.Invoke();
}

} // namespace Veltmoor::Skin
