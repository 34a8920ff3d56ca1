/*
 * Keeps at most one tab open and shows or hides the shop window around it. A tab's press arrives
 * through OnSelected in ChangeShopSection, which shows the window if needed, puts the previous tab
 * away and raises the new one. lastOpenedShop is the state they share: null means no tab is open.
 */
#include "game/store/ShopsView.h"

#include "game/presentation/MainMenuTween.h"
#include "game/store/ShopView.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiTweens.h"

namespace Veltmoor
{

void ShopsView::SetParts(Parts p)
{
    parts = std::move(p);
    close = parts.closeShop ? parts.closeShop->OnClick().Connect<&ShopsView::CloseShopWindow>(this)
                            : Platform::Connection();
    // An enabled component may already have had its OnEnable, with the earlier parts, so the tabs
    // are connected again here; a disabled one waits for its own OnEnable.
    if (IsActiveAndEnabled()) OnEnable();
}

void ShopsView::OnEnable()
{
    // SetParts can call this while tabs are already connected, and without the clearing the old
    // connections would stay in the list beside the new ones.
    selections.clear();
    for (ShopView* shop : parts.shopViews)
        if (shop) selections.push_back(shop->OnSelected().Connect<&ShopsView::ChangeShopSection>(this));
}

bool ShopsView::IsOpen() const
{
    return parts.shopWindow && parts.shopWindow->ActiveSelf();
}

void ShopsView::ChangeShopSection(ShopView& section)
{
    if (&section == lastOpenedShop) return;
    if (!IsOpen())
    {
        if (parts.mainMenuTween) parts.mainMenuTween->HideUpSection(false);
        if (parts.shopWindow) parts.shopWindow->SetActive(true);
        FadeIn();
        onOpened.Invoke();
    }
    // The old tab goes down before lastOpenedShop is overwritten, because DeactivateOpenedShop
    // finds it through that pointer.
    if (lastOpenedShop) DeactivateOpenedShop();
    lastOpenedShop = &section;
    if (section.Window()) section.Window()->SetActive(true);
    section.PlayUpAnimation();
    if (parts.line) parts.line->SetColor(section.LineColor());
    if (parts.background) parts.background->SetColor(section.BackgroundColor());
    ChangeSelectedArrow();
}

void ShopsView::FadeIn()
{
    auto* group = parts.shopWindow ? parts.shopWindow->GetComponent<Platform::CanvasGroup>() : nullptr;
    auto* tweens = GetScene().GetSystem<Platform::TweenManager>();
    if (!group || !tweens) return;
    tweens->KillTarget(group);
    // Starting from 0 gives a full fade even when an earlier one was cut short. Without a canvas
    // group or a tween manager this point is not reached, and the alpha stays as it is.
    group->SetAlpha(0);
    Platform::UiTweens::Fade(*tweens, *group, 1, fadeSeconds)
        .SetEase(Platform::Ease::OutQuad)
        .SetUpdate(true);
}

void ShopsView::ChangeSelectedArrow()
{
    Platform::RectTransform* arrow = parts.selectedArrow;
    Platform::RectTransform* tab = lastOpenedShop ? lastOpenedShop->OpenSectionRect() : nullptr;
    if (!arrow || !tab || !parts.line) return;
    // Centred under the tab along x, at its own height: through the tab's space and back into the line's.
    arrow->GetTransform().SetParent(&tab->GetTransform(), true);
    arrow->SetAnchoredPosition({0, arrow->AnchoredPosition().y});
    arrow->GetTransform().SetParent(&parts.line->GetTransform(), true);
    if (parts.selectedArrowIcon) parts.selectedArrowIcon->SetColor(lastOpenedShop->BackgroundColor());
}

void ShopsView::DeactivateOpenedShop()
{
    if (!lastOpenedShop) return;
    lastOpenedShop->PlayDownAnimation();
    if (lastOpenedShop->Window()) lastOpenedShop->Window()->SetActive(false);
    // Once cleared, the same tab can be opened again after closing; ChangeShopSection would
    // otherwise take it for the open one and return.
    lastOpenedShop = nullptr;
}

void ShopsView::CloseShopWindow()
{
    if (parts.mainMenuTween) parts.mainMenuTween->ShowUpSection(false);
    DeactivateOpenedShop();
    if (parts.shopWindow) parts.shopWindow->SetActive(false);
    onClosed.Invoke();
}

} // namespace Veltmoor
