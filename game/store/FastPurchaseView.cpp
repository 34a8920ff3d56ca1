/*
 * Turns a shortcut press into a change of tab followed by an eased scroll. OpenSection switches
 * the tab first, then starts ScrollTo as a routine and keeps its id, so that a second press stops
 * the scroll under way instead of letting two routines move the same list.
 */
#include "game/store/FastPurchaseView.h"

#include "game/foundation/UIExtensions.h"
#include "game/store/ShopsView.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"

#include <algorithm>

namespace Veltmoor
{

void FastPurchaseView::Start()
{
    presses = {
        parts.gemsPurchase ? parts.gemsPurchase->OnClick().Connect<&FastPurchaseView::OpenGemsSection>(this)
                           : Platform::Connection(),
        parts.lifePurchase ? parts.lifePurchase->OnClick().Connect<&FastPurchaseView::OpenLifeSection>(this)
                           : Platform::Connection()};
}

void FastPurchaseView::OpenSection(Platform::RectTransform* section)
{
    if (!parts.shopsView || !parts.donateShop) return;
    parts.shopsView->ChangeShopSection(*parts.donateShop);
    if (!parts.scrollRect || !section) return;
    if (scrolling) StopRoutine(scrolling);
    scrolling = StartRoutine(ScrollTo(section));
}

Platform::Routine FastPurchaseView::ScrollTo(Platform::RectTransform* section)
{
    Platform::ScrollView& list = *parts.scrollRect;
    // With no scroll time the list jumps at once and the loop below is skipped, so its division
    // never meets a zero.
    if (parts.scrollTime <= 0)
        list.SetVerticalNormalizedPosition(
            std::clamp(UIExtensions::ScrollToCeneter(list, *section), 0.0f, 1.0f));
    float timer = 0;
    while (timer < parts.scrollTime)
    {
        timer += GetTime().UnscaledDeltaTime();
        // Found again each frame: the list lays its content out only once the tab is shown.
        const float target = std::clamp(UIExtensions::ScrollToCeneter(list, *section), 0.0f, 1.0f);
        const float from = list.VerticalNormalizedPosition();
        // The step is a share of the distance still left, not of the whole way: at 0.175 s of 0.35
        // s it is 0.5 and covers half of what remains. Capped at 1, the last step lands on the
        // target.
        const float step = std::min(1.0f, timer / parts.scrollTime);
        list.SetVerticalNormalizedPosition(from + (target - from) * step);
        co_await Platform::WaitFrame{};
    }
    scrolling = 0;
}

} // namespace Veltmoor
