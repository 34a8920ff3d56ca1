#include "game/economy/offline/OfflineTimerView.h"

#include "game/economy/offline/OfflineRevenueInfo.h"
#include "game/economy/offline/OfflineTimer.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/IAds.h"
#include "game/foundation/events/PlaySoundEvent.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor
{

void OfflineTimerView::SetParts(Parts newParts)
{
    parts = std::move(newParts);
    revenueGot =
        parts.offlineTimer
            ? parts.offlineTimer->OnOfflineRevenueGot().Connect<&OfflineTimerView::ShowRevenueInfo>(this)
            : Platform::Connection{};
}

void OfflineTimerView::OnInject(Platform::Injector& injector)
{
    ads = static_cast<IAds*>(
        injector.TryResolve(Platform::TypeIdOf<IAds>(), Platform::TypeIdOf<OfflineTimerView>()));
}

void OfflineTimerView::ShowRevenueInfo(int revenue)
{
    if (CurrentRevenueInfo()) return;
    Platform::GameObject& panel = GetScene().Instantiate(parts.revenueInfoAsset, parts.revenueInfoParent);
    auto* info = panel.GetComponent<OfflineRevenueInfo>();
    if (!info)
    {
        Platform::Log::Error("the template '", parts.revenueInfoAsset, "' has no offline revenue panel");
        GetScene().Destroy(panel);
        return;
    }
    currentRevenueInfo = Platform::Handle<OfflineRevenueInfo>(info);
    info->Initialize(revenue);
    getting = info->OnGetting().Connect<&OfflineTimerView::GetOfflineRevenue>(this);
    doubling = info->OnDoubling().Connect<&OfflineTimerView::GetDoublingOfflineRevenueByAd>(this);
}

void OfflineTimerView::GetOfflineRevenue()
{
    if (!CurrentRevenueInfo() || !parts.offlineTimer || !parts.offlineTimer->OfferPending()) return;
    if (EventsBus* bus = EventsBus::Instance())
        bus->Notify(PlaySoundEvent(parts.offlineTimer->GetOfflineRevenueClip()));
    ClearRevenueInfo();
    parts.offlineTimer->AddOfflineRevenue();
}

void OfflineTimerView::GetDoublingOfflineRevenueByAd()
{
    OfflineRevenueInfo* info = CurrentRevenueInfo();
    if (!info || !parts.offlineTimer) return;
    if (!ads)
    {
        GetDoublingOfflineRevenue(false);
        return;
    }
    if (ads->IsShowing()) return;
    // The panel owns the answer: once it is gone the advertising service drops it. The answer is still
    // checked against the panel shown, since an answer that arrives in the frame the panel was taken (its
    // destruction waits for the frame's end), or a service that does not drop it, would pay the next offer.
    ads->LoadRewardAd(
        *info,
        [this, askedFor = Platform::Handle<OfflineRevenueInfo>(info)](bool success)
        {
            if (askedFor.Get() && askedFor.Get() == CurrentRevenueInfo()) GetDoublingOfflineRevenue(success);
        },
        parts.offlineTimer->AdsId());
}

void OfflineTimerView::GetDoublingOfflineRevenue(bool success)
{
    if (!success) return;
    // The panel is destroyed only at the end of its frame, so a late answer can still find it: the offer
    // it was shown for must be pending too.
    if (!CurrentRevenueInfo() || !parts.offlineTimer || !parts.offlineTimer->OfferPending()) return;
    if (EventsBus* bus = EventsBus::Instance())
        bus->Notify(PlaySoundEvent(parts.offlineTimer->GetOfflineRevenueClip()));
    ClearRevenueInfo();
    parts.offlineTimer->AddDoublingOfflineRevenue();
}

void OfflineTimerView::ClearRevenueInfo()
{
    getting.Disconnect();
    doubling.Disconnect();
    if (OfflineRevenueInfo* info = CurrentRevenueInfo()) GetScene().Destroy(info->GetGameObject());
    currentRevenueInfo = {};
}

} // namespace Veltmoor
