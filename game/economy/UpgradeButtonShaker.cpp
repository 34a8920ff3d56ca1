/*
 * Counts real time while a purchase is available and starts a shake tween on the button whenever
 * the delay is reached.
 */
#include "game/economy/UpgradeButtonShaker.h"

#include "game/economy/UpgradesView.h"
#include "game/economy/UpgradesViewSettings.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"

namespace Veltmoor
{

void UpgradeButtonShaker::Construct(const UpgradesViewSettings& settings)
{
    shakeDelay = settings.shakeDelay;
}

void UpgradeButtonShaker::Update()
{
    if (!upgradesView || !buyButton || !upgradesView->BuyButtonAvailable()) return;
    shakeTimer += GetScene().GetTime().UnscaledDeltaTime();
    if (shakeTimer < shakeDelay) return;
    // Reset before Shake, so an attempt that is skipped there waits a full delay for the next.
    shakeTimer = 0;
    Shake();
}

void UpgradeButtonShaker::Shake()
{
    auto* tweens = GetScene().GetSystem<Platform::TweenManager>();
    // A second shake begun mid-movement would start from a displaced x, so a button already being
    // tweened is left alone.
    if (!tweens || tweens->IsTweening(buyButton)) return;
    // The lambdas outlive this call, so they capture a copy of the pointer.
    Platform::RectTransform* rect = buyButton;
    tweens
        ->Shake([rect] { return rect->AnchoredPosition().x; },
                [rect](float x) {
                    rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
                },
                0.45f, 14.0f, 14, 0)
        .SetTarget(rect)
        .SetUpdate(true);
}

} // namespace Veltmoor
