/*
 * Moves the flare a step per frame, using its own anchored x as the sweep's progress and `waiting`
 * as the pause left.
 */
#include "game/economy/UpgradeButtonFlare.h"

#include "game/economy/UpgradesViewSettings.h"

#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace Veltmoor
{

void UpgradeButtonFlare::Update()
{
    if (!parts.button || !parts.flare || !settings) return;
    if (!parts.button->IsInteractable())
    {
        // Clearing the pause lets a button that becomes pressable again start its sweep at once.
        waiting = 0;
        Place(parts.fromX);
        return;
    }
    const float dt = GetScene().GetTime().UnscaledDeltaTime();
    if (waiting > 0)
    {
        waiting -= dt;
        return;
    }
    const float x = parts.flare->AnchoredPosition().x + settings->flareMoveSpeed * dt;
    // Assumes toX lies right of fromX. The flare jumps back first and spends the pause at its
    // start.
    if (x >= parts.toX)
    {
        waiting = settings->flareMoveDelay;
        Place(parts.fromX);
    }
    else
    {
        Place(x);
    }
}

void UpgradeButtonFlare::Place(float x)
{
    parts.flare->SetAnchoredPosition({x, parts.flare->AnchoredPosition().y});
}

} // namespace Veltmoor
