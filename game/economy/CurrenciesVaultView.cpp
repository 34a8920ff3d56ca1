/*
 * Reprints all three currencies on each purse change, whichever one moved, because the event
 * carries no details. Gold is also compared with the last printed amount to decide whether its
 * text pops.
 */
#include "game/economy/CurrenciesVaultView.h"

#include "game/economy/CurrenciesVault.h"
#include "game/foundation/ConvertNumber.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UiText.h"

namespace Veltmoor
{

void CurrenciesVaultView::OnEnable()
{
    if (vault)
        changed = vault->OnCurrenciesChanged().Connect<&CurrenciesVaultView::UpdateCurrenciesView>(this);
}

void CurrenciesVaultView::UpdateCurrenciesView()
{
    if (!vault) return;
    const int gold = vault->GetCurrency(CurrencyType::Gold);
    if (goldText)
    {
        goldText->SetText(ConvertNumber::GetAbreviation(gold));
        auto* tweens = GetScene().GetSystem<Platform::TweenManager>();
        // shownGold starts at -1, so the first print never pops. After that only a gain does: 100
        // to 150 pops, 150 to 90 does not.
        if (tweens && shownGold >= 0 && gold > shownGold)
        {
            Platform::Transform& t = goldText->GetGameObject().GetTransform();
            // Ends a pop still running on this transform, so quick gains in a row do not stack
            // scale tweens.
            tweens->KillTarget(&t, true);
            // Two yoyo loops go up to 1.15 and back, 0.18 seconds in all.
            tweens->Scale(t, 1.15f, 0.09f)
                .SetLoops(2, Platform::LoopType::Yoyo)
                .SetEase(Platform::Ease::OutQuad)
                .SetUpdate(true);
        }
    }
    shownGold = gold;
    const std::string crystals = ConvertNumber::GetAbreviation(vault->GetCurrency(CurrencyType::Crystals));
    for (Platform::UiText* text : crystalsText)
        text->SetText(crystals);
    const std::string lives = ConvertNumber::GetAbreviation(vault->GetCurrency(CurrencyType::Life));
    for (Platform::UiText* text : lifeText)
        text->SetText(lives);
}

} // namespace Veltmoor
