/*
 * Keeps one tab's lock state, height and texts, and passes clicks and purchases on as events.
 * Initialize has to run before Awake, which uses the controller for the suffix, the locked colour
 * and the first texts. A locked tab listens to its prerequisite's purchase event and opens itself
 * when that fires. Prices, levels and values are not stored here but asked from the controller at
 * each call.
 */
#include "game/economy/UpgradeView.h"

#include "game/economy/Upgrade.h"
#include "game/economy/UpgradesViewSettings.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/events/LocalizationEvent.h"
#include "game/services/Localization.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiTweens.h"

#include <algorithm>
#include <string>

namespace Veltmoor
{

void UpgradeView::Initialize(::Veltmoor::Upgrade& controller, Localization& localization,
                             const UpgradesViewSettings& settings)
{
    this->controller = &controller;
    this->localization = &localization;
    offsetYTween = settings.offsetYTween;
    durationTween = settings.durationTween;
    // An empty prefixId marks the tracks whose suffix comes from their settings and is not
    // translated.
    if (controller.Type() == UpgradeType::BulletsPerSecond) prefixId = settings.bulletsPerSecondPrefixId;
}

void UpgradeView::Awake()
{
    // The colour must be taken before the lock state is applied, because locking tints this same
    // skin and the open colour would be lost.
    if (parts.selectButtonSkin) startSelectButtonColor = parts.selectButtonSkin->GetColor();
    if (parts.selectButton) selectClick = parts.selectButton->OnClick().Connect<&UpgradeView::Select>(this);
    InitializeSelectButtonState();
    if (controller) prefix = controller->Settings().prefix;
    if (EventsBus* bus = EventsBus::Instance())
        localizationChanged = bus->Subscribe<&UpgradeView::ChangeText>(this);
    // Filled now, so the panel has its texts before any language event arrives.
    if (localization) ChangeText(LocalizationEvent(localization->CurrentLanguage()));
}

// Must run while the tab is at rest and before any raise: until then both bounds are 0, and Raise
// would pull the tab to height 0.
void UpgradeView::InitializePositions()
{
    const float y = GetGameObject().GetComponent<Platform::RectTransform>()->AnchoredPosition().y;
    minYPosition = y;
    maxYPosition = y + offsetYTween;
}

void UpgradeView::InitializeSelectButtonState()
{
    bool open = true;
    if (parts.radioButton)
    {
        const int prerequisite = parts.radioButton->Level();
        // Level 1 means never bought, so a prerequisite at level 2 or more opens the tab. A
        // prerequisite without a controller reports 1 and keeps it locked.
        open = prerequisite > 1;
        if (!open) unlock = parts.radioButton->OnUpgraded().Connect<&UpgradeView::UnlockButton>(this);
    }
    if (parts.selectButton) parts.selectButton->SetInteractable(open);
    if (parts.openedIcon) parts.openedIcon->SetActive(open);
    if (parts.lockedIcon) parts.lockedIcon->SetActive(!open);
    if (parts.selectButtonSkin && controller)
        parts.selectButtonSkin->SetColor(open ? startSelectButtonColor
                                              : controller->Settings().disabledSelectButtonColor);
}

void UpgradeView::UnlockButton()
{
    unlock.Disconnect();
    if (parts.selectButton) parts.selectButton->SetInteractable(true);
    if (parts.selectButtonSkin) parts.selectButtonSkin->SetColor(startSelectButtonColor);
    if (parts.openedIcon) parts.openedIcon->SetActive(true);
    if (parts.lockedIcon) parts.lockedIcon->SetActive(false);
}

void UpgradeView::Raise(float by)
{
    auto* rect = GetGameObject().GetComponent<Platform::RectTransform>();
    auto* tweens = GetScene().GetSystem<Platform::TweenManager>();
    if (!rect) return;
    // The target starts from the current height, which may be in mid-glide, so it is clamped. With
    // a rest of 0 and an offset of 20, lowering from 12 aims at -8 and becomes 0.
    const float to = std::clamp(rect->AnchoredPosition().y + by, minYPosition, maxYPosition);
    if (!tweens)
    {
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, to});
        return;
    }
    // Drops a glide still running, so that two tweens do not write the same height.
    tweens->KillTarget(rect);
    // Real time: the panel is used while the game's clock may be slowed or stopped.
    Platform::UiTweens::AnchorPosY(*tweens, *rect, to, durationTween)
        .SetEase(Platform::Ease::OutBack)
        .SetUpdate(true);
}

UpgradeType UpgradeView::Type() const
{
    return controller->Type();
}

int UpgradeView::Level()
{
    return controller ? controller->Level() : 1;
}

int UpgradeView::GetPrice()
{
    return controller->GetPrice();
}

bool UpgradeView::IsMax()
{
    return controller->IsMax();
}

std::string UpgradeView::GetValue()
{
    return std::to_string(controller->GetValue()) + prefix;
}

bool UpgradeView::IsAvailable() const
{
    return parts.selectButton && parts.selectButton->Interactable();
}

void UpgradeView::ChangeText(const LocalizationEvent&)
{
    if (!controller || !localization) return;
    // Both strings are renewed before the event, since its listeners read them through Header and
    // GetValue.
    if (!prefixId.empty()) prefix = localization->GetLocalization(prefixId);
    header = localization->GetLocalization(controller->Settings().id);
    onLocalizationChanged.Invoke();
}

} // namespace Veltmoor
