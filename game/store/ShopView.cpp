#include "game/store/ShopView.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

#include <algorithm>

namespace Veltmoor
{

void ShopView::SetParts(const Parts& p)
{
    parts = p;
    presses = {parts.openShop ? parts.openShop->OnClick().Connect<&ShopView::Open>(this)
                              : Platform::Connection(),
               parts.openSection ? parts.openSection->OnClick().Connect<&ShopView::Open>(this)
                                 : Platform::Connection()};
}

void ShopView::Start()
{
    Measure();
}

void ShopView::Measure()
{
    // The tab may be asked to rise in the same frame its window first shows, before its first run.
    if (measured || !parts.openSectionRect) return;
    measured = true;
    minYPosition = parts.openSectionRect->AnchoredPosition().y;
    maxYPosition = minYPosition + parts.offsetYTween;
}

void ShopView::PlayUpAnimation()
{
    Measure();
    MoveTo(maxYPosition);
}

void ShopView::PlayDownAnimation()
{
    Measure();
    MoveTo(minYPosition);
}

void ShopView::MoveTo(float y)
{
    Platform::RectTransform* rect = parts.openSectionRect;
    if (!rect) return;
    auto* tweens = GetScene().GetSystem<Platform::TweenManager>();
    if (!tweens)
    {
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
        return;
    }
    tweens->KillTarget(rect);
    // Clamped at the end: a swap mid-move must not leave the button above its raised place or below its rest.
    Platform::UiTweens::AnchorPosY(*tweens, *rect, y, parts.durationTween)
        .SetUpdate(true)
        .OnComplete(
            [this, rect]
            {
                const Platform::Vector2 at = rect->AnchoredPosition();
                rect->SetAnchoredPosition({at.x, std::clamp(at.y, minYPosition, maxYPosition)});
            });
}

} // namespace Veltmoor
