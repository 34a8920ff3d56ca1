/*
 * Splits the tab flares' work in two. The panel's update event decides which flares are active,
 * while the per-frame Update pulses the alpha of the active ones.
 */
#include "game/economy/UpgradeFlares.h"

#include "game/economy/UpgradeView.h"
#include "game/economy/Upgrades.h"
#include "game/economy/UpgradesView.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/ui/UiImage.h"

#include <cmath>

namespace Veltmoor
{

void UpgradeFlares::OnEnable()
{
    // The view must be set before this component is enabled, or no connection is made here.
    if (view) updated = view->OnUIUpdated().Connect<&UpgradeFlares::UpdateFlares>(this);
}

void UpgradeFlares::UpdateFlares()
{
    if (!view || !upgrades) return;
    for (UpgradeView* tab : view->UpgradeViews())
    {
        Platform::GameObject* flare = tab->GetParts().flare;
        if (!flare) continue;
        // Lit when the tab is available, below its maximum and its price can be met.
        const bool lit = tab->IsAvailable() && !tab->IsMax() && upgrades->IsUpgradeAvailable(tab->GetPrice());
        if (flare->ActiveSelf() != lit) flare->SetActive(lit);
    }
}

void UpgradeFlares::Update()
{
    if (!view) return;
    clock += GetScene().GetTime().UnscaledDeltaTime();
    // Alpha swings between 0.20 and 0.90 about every 1.6 seconds (2π / 4); the single clock keeps
    // all flares in step.
    const float alpha = 0.55f + 0.35f * std::sin(clock * 4.0f);
    for (UpgradeView* tab : view->UpgradeViews())
        if (Platform::GameObject* flare = tab->GetParts().flare; flare && flare->ActiveSelf())
            if (auto* image = flare->GetComponent<Platform::UiImage>())
            {
                Platform::Color color = image->GetColor();
                color.a = alpha;
                image->SetColor(color);
            }
}

} // namespace Veltmoor
