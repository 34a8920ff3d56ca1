/*
 * Shows the selected tab's price, title and value, and buys its next level. Tab clicks arrive
 * through OnSelected and change the selection; purse and upgrade events arrive while the panel is
 * enabled and lead to UpdateUI, which redraws everything from the selected tab. Start places the
 * marker and raises the first tab, and later selections animate. The language event of the
 * selected tab alone refreshes the texts.
 */
#include "game/economy/UpgradesView.h"

#include "game/economy/CurrenciesVault.h"
#include "game/economy/Upgrade.h"
#include "game/economy/UpgradeView.h"
#include "game/economy/Upgrades.h"
#include "game/foundation/ConvertNumber.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/events/EffectStarsEvent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiParticles.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiTweens.h"

namespace Veltmoor
{

void UpgradesView::Construct(Upgrades& upgrades, CurrenciesVault& currenciesVault)
{
    this->upgrades = &upgrades;
    this->currenciesVault = &currenciesVault;
}

void UpgradesView::Awake()
{
    if (parts.buyButton) buyClick = parts.buyButton->OnClick().Connect<&UpgradesView::Upgrade>(this);
}

void UpgradesView::OnEnable()
{
    // Shown again after being away (the panel leaves the screen during play): the purse may have changed.
    if (started) UpdateUI();
    // The old connections go first, so that no tab stays connected twice.
    selections.clear();
    for (UpgradeView* view : parts.upgradeViews)
        selections.push_back(view->OnSelected().Connect<&UpgradesView::SelectUpgradeSection>(this));
    if (currenciesVault)
        currenciesChanged = currenciesVault->OnCurrenciesChanged().Connect<&UpgradesView::UpdateUI>(this);
    if (upgrades) upgradeChanged = upgrades->OnUpgradeChanged().Connect<&UpgradesView::UpdateUI>(this);
}

// The buy click and the selected tab's text connection are kept, so a language change still
// reaches the texts while the panel is disabled.
void UpgradesView::OnDisable()
{
    selections.clear();
    currenciesChanged.Disconnect();
    upgradeChanged.Disconnect();
}

void UpgradesView::Start()
{
    // Resting heights have to be recorded before PlayUpAnimation below, whose target is clamped to
    // them.
    for (UpgradeView* view : parts.upgradeViews)
        view->InitializePositions();
    ChangeArrowPosition();
    UpdateUI();
    if (parts.selectedUpgradeView)
    {
        parts.selectedUpgradeView->PlayUpAnimation();
        ConnectText();
    }
    started = true; // from now on the marker glides to a newly selected tab
}

void UpgradesView::ConnectText()
{
    // Needs a selected tab; both callers make sure of one first.
    textChanged = parts.selectedUpgradeView->OnLocalizationChanged().Connect<&UpgradesView::UpdateText>(this);
}

void UpgradesView::SelectUpgradeSection(UpgradeView& view)
{
    // A second click on the selected tab changes nothing, so the tab is not raised again and no
    // glide restarts.
    if (parts.selectedUpgradeView == &view) return;
    if (parts.selectedUpgradeView)
    {
        // The old tab must be let go before the selection moves, or its language events would go
        // on refreshing the panel.
        textChanged.Disconnect();
        parts.selectedUpgradeView->PlayDownAnimation();
    }
    parts.selectedUpgradeView = &view;
    view.PlayUpAnimation();
    UpdateUI();
    ChangeArrowPosition();
    ConnectText();
}

void UpgradesView::UpdateUI()
{
    UpgradeView* view = parts.selectedUpgradeView;
    if (!view || !upgrades) return;
    const bool max = view->IsMax();
    // Buying needs both a level left and enough gold; at the maximum the purse is not asked.
    if (parts.buyButton)
        parts.buyButton->SetInteractable(!max && upgrades->IsUpgradeAvailable(view->GetPrice()));
    if (parts.buySection) parts.buySection->SetActive(!max);
    if (parts.maxSection) parts.maxSection->SetActive(max);
    if (parts.line) parts.line->SetColor(view->Controller().Settings().mainColor);
    UpdateText();
    // Raised last, so listeners find the button and texts already renewed.
    onUIUpdated.Invoke();
}

void UpgradesView::UpdateText()
{
    UpgradeView* view = parts.selectedUpgradeView;
    if (!view) return;
    if (parts.priceText) parts.priceText->SetText(ConvertNumber::GetAbreviation(view->GetPrice()));
    if (parts.headerText) parts.headerText->SetText(view->Header());
    if (parts.countText) parts.countText->SetText(view->GetValue());
}

void UpgradesView::ChangeArrowPosition()
{
    UpgradeView* view = parts.selectedUpgradeView;
    if (!view || !parts.selectedArrow) return;
    // The tabs' row and the line share their centre, so the marker takes the tab's x.
    const float x = view->GetGameObject().GetComponent<Platform::RectTransform>()->AnchoredPosition().x;
    auto* tweens = GetScene().GetSystem<Platform::TweenManager>();
    // Before Start has finished, the marker jumps straight to its tab instead of gliding in from
    // its built position.
    if (!tweens || !started)
    {
        parts.selectedArrow->SetAnchoredPosition({x, parts.selectedArrow->AnchoredPosition().y});
        return;
    }
    tweens->KillTarget(parts.selectedArrow);
    Platform::UiTweens::AnchorPosX(*tweens, *parts.selectedArrow, x, 0.2f)
        .SetEase(Platform::Ease::OutBack)
        .SetUpdate(true);
}

void UpgradesView::Upgrade()
{
    UpgradeView* view = parts.selectedUpgradeView;
    if (!view || !upgrades) return;
    // The service checks the price and the maximum again and returns false on refusal, so the
    // button's state is not relied on.
    if (upgrades->Upgrade(view->Type(), view->GetPrice()))
    {
        // Fires the tab's own purchase event, which opens a tab that was waiting for this track.
        view->Upgrade();
        if (parts.starsParent)
        {
            parts.starsParent->startColorA = Platform::Color::White();
            parts.starsParent->startColorB = view->StartSelectButtonColor();
            parts.starsParent->Emit(StarsPerPurchase);
        }
        // The event is sent even without a particle emitter, with null pointers in its place, so
        // its receivers must accept null.
        if (EventsBus* bus = EventsBus::Instance())
            bus->Notify(EffectStarsEvent(
                parts.starsParent,
                parts.starsParent ? &parts.starsParent->GetGameObject().GetTransform() : nullptr,
                view->StartSelectButtonColor()));
    }
    // The refreshes during the purchase ran before a waiting tab was opened; this one lets
    // listeners of onUIUpdated see it open. It also runs after a refusal.
    UpdateUI();
}

bool UpgradesView::BuyButtonAvailable() const
{
    return parts.buyButton && parts.buyButton->Interactable();
}

bool UpgradesView::ShowsMax() const
{
    return parts.maxSection && parts.maxSection->ActiveSelf();
}

} // namespace Veltmoor
