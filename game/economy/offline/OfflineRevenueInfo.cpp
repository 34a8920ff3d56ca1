/*
 * Fills the offline revenue panel, forwards its two buttons to the panel's events and plays its
 * entrance.
 */
#include "game/economy/offline/OfflineRevenueInfo.h"

#include "game/foundation/ConvertNumber.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiText.h"

namespace Veltmoor
{

void OfflineRevenueInfo::SetParts(const Parts& newParts)
{
    parts = newParts;
    // A missing button assigns an empty connection, so wiring the panel again does not keep the
    // previous button's.
    getting = parts.getRevenue ? parts.getRevenue->OnClick().Connect<&OfflineRevenueInfo::GetRevenue>(this)
                               : Platform::Connection{};
    doubling = parts.doublingRevenue
                   ? parts.doublingRevenue->OnClick().Connect<&OfflineRevenueInfo::DoubleRevenue>(this)
                   : Platform::Connection{};
}

void OfflineRevenueInfo::Initialize(int revenue)
{
    if (parts.revenueText) parts.revenueText->SetText(ConvertNumber::GetAbreviation(revenue));
}

void OfflineRevenueInfo::Start()
{
    auto* tweens = GetScene().GetSystem<Platform::TweenManager>();
    // Leaving before the scale is touched keeps the card at its given size when nothing could
    // animate it.
    if (!parts.card || !tweens) return;
    parts.card->SetLocalScale({HiddenScale, HiddenScale, 1});
    // OutBack runs slightly past full size and settles back, so the card briefly exceeds 1 on its
    // way from 0.85.
    tweens->Scale(*parts.card, 1.0f, ShowSeconds).SetEase(Platform::Ease::OutBack).SetUpdate(true);
}

} // namespace Veltmoor
