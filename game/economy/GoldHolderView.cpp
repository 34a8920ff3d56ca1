/*
 * Shows the gold account on screen and moves its coins by hand. Update flies collected coins to
 * the counter, pulls leftover coins and the boss shower to the turret, and reports landings back
 * to GoldHolder, which owns the lists and the payouts. The other half is the lost-level offer:
 * ShowBonus opens it, GetBonusByAd asks for an advertisement, and it ends by payout, by Decline or
 * by a level reset. offerOpen and adPending guard these steps against repeated or late calls.
 */
#include "game/economy/GoldHolderView.h"

#include "game/economy/Gold.h"
#include "game/economy/GoldHolder.h"
#include "game/economy/GoldHolderSettings.h"
#include "game/foundation/ConvertNumber.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/GameCameraData.h"
#include "game/foundation/IAds.h"
#include "game/foundation/RandomSource.h"
#include "game/foundation/events/PlaySoundEvent.h"
#include "game/level/Level.h"
#include "platform/core/TypeId.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiText.h"

#include <algorithm>
#include <cmath>

namespace Veltmoor
{

void GoldHolderView::OnInject(Platform::Injector& injector)
{
    injector.Call(this, &GoldHolderView::Construct);
    // Resolved separately because the ad service is optional: ads may stay null, and GetBonusByAd
    // then treats the request as unrewarded.
    ads = static_cast<IAds*>(
        injector.TryResolve(Platform::TypeIdOf<IAds>(), Platform::TypeIdOf<GoldHolderView>()));
}

void GoldHolderView::Construct(const GameCameraData& cameraData, GoldHolder& holder,
                               RandomSource& randomSource)
{
    gameCameraData = &cameraData;
    goldHolder = &holder;
    random = &randomSource;
    unpickedPicking = holder.OnUnpickedPicking().Connect<&GoldHolderView::StartPickUnpicked>(this);
    goldDemand = holder.OnGoldDemand().Connect<&GoldHolderView::HideBonus>(this);
    bonusGot = holder.OnBonusGot().Connect<&GoldHolderView::BonusGot>(this);
    reseted = holder.Level().OnLevelReseted().Connect<&GoldHolderView::LevelReseted>(this);
    started = holder.Level().OnLevelStarted().Connect<&GoldHolderView::LevelStarted>(this);
}

void GoldHolderView::OnDestroy()
{
    unpickedPicking.Disconnect();
    goldDemand.Disconnect();
    bonusGot.Disconnect();
    reseted.Disconnect();
    started.Disconnect();
}

bool GoldHolderView::ShowBonus()
{
    // Without gold on the level there is nothing to multiply, so no offer opens; the result tells
    // the caller whether one did.
    if (!goldHolder || goldHolder->GoldOnLevel() <= 0) return false;
    offerOpen = true;
    adPending = false;
    if (parts.noThanx) parts.noThanx->SetActive(true);
    if (parts.offerPanel) parts.offerPanel->SetActive(true);
    // The narrowing to int loses nothing, since BonusAmount is clamped to 2147483647.
    if (parts.bonusText)
        parts.bonusText->SetText(ConvertNumber::GetAbreviation(static_cast<int>(goldHolder->BonusAmount())));
    SetButton(true);
    const auto& clips = goldHolder->Settings().showClips;
    if (!clips.empty() && random)
    {
        const int pick = random->Range(0, static_cast<int>(clips.size()));
        if (EventsBus* bus = EventsBus::Instance())
            bus->Notify(PlaySoundEvent(clips[static_cast<std::size_t>(pick)]));
    }
    return true;
}

void GoldHolderView::GetBonusByAd()
{
    if (!offerOpen || adPending || !goldHolder) return;
    // Set before any answer can arrive, because AdAnswered ignores answers while no request is
    // pending, and the branch without ads answers at once.
    adPending = true;
    SetButton(false);
    if (!ads)
    {
        AdAnswered(false);
        return;
    }
    ads->LoadRewardAd(
        *this, [this](bool rewarded) { AdAnswered(rewarded); }, goldHolder->Settings().adsId);
}

void GoldHolderView::AdAnswered(bool rewarded)
{
    // Decline and LevelReseted clear the flag, so an answer that arrives with no request pending
    // is dropped and pays nothing.
    if (!adPending) return;
    adPending = false;
    // A successful GetBonus raises OnGoldDemand, which runs HideBonus, so the panel is already
    // closed on return. If the holder refuses, control falls through and the button is enabled
    // again.
    if (rewarded && offerOpen && goldHolder && goldHolder->GetBonus()) return;
    // No advertisement could be shown: the offer stays open for another try.
    if (offerOpen) SetButton(true);
}

// Shared end of the offer for a payout and for Decline; it raises the ended event.
void GoldHolderView::HideBonus()
{
    offerOpen = false;
    if (parts.offerPanel) parts.offerPanel->SetActive(false);
    if (parts.noThanx) parts.noThanx->SetActive(false);
    onOfferEnded.Invoke();
}

void GoldHolderView::Decline()
{
    if (!offerOpen) return;
    adPending = false;
    HideBonus();
}

// Closes the offer without raising the ended event, unlike HideBonus, since the level itself is
// being reset.
void GoldHolderView::LevelReseted()
{
    offerOpen = false;
    adPending = false;
    if (parts.noThanx) parts.noThanx->SetActive(false);
    if (parts.offerPanel) parts.offerPanel->SetActive(false);
}

void GoldHolderView::SetButton(bool interactable)
{
    if (parts.getBonus) parts.getBonus->SetInteractable(interactable);
}

void GoldHolderView::ShowGoldCount(std::int64_t value)
{
    if (parts.goldText) parts.goldText->SetText(ConvertNumber::GetAbreviation(static_cast<int>(value)));
    // The pop starts when a known value grows. A shownGold of -1 means nothing is shown yet, so
    // the first value appears without one.
    if (shownGold >= 0 && value > shownGold) popTime = 0.0f;
    shownGold = value;
}

Platform::Vector3 GoldHolderView::CounterWorldPosition() const
{
    if (!parts.goldContainer || !gameCameraData || !gameCameraData->GameCamera()) return {0, 0, 0};
    const auto corners = parts.goldContainer->ScreenCorners();
    Platform::Vector2 centre{0, 0};
    // Four corners weighted by a quarter each give the centre: x values 100, 100, 300 and 300
    // average to 200.
    for (const Platform::Vector2& corner : corners)
        centre = centre + corner * 0.25f;
    const Platform::Vector2 world = gameCameraData->GameCamera()->ScreenToWorld(centre);
    return {world.x, world.y, 0};
}

bool GoldHolderView::MoveCoin(Gold& coin, Platform::Vector3 target, float speed, float deltaTime) const
{
    Platform::Transform& transform = coin.GetTransform();
    const Platform::Vector3 at = transform.Position();
    // MoveTowards stops at the target instead of passing it. At speed 12 and a frame of 0.02 s the
    // coin moves at most 0.24 units.
    const Platform::Vector2 next =
        Platform::Vector2::MoveTowards({at.x, at.y}, {target.x, target.y}, deltaTime * speed);
    transform.SetPosition({next.x, next.y, 0});
    if (Platform::Rigidbody* body = coin.Rigidbody())
    {
        // The body is moved along with the transform so that the two agree. Leftover coins are
        // still dynamic, and clearing their velocity keeps gravity from building up speed against
        // the pull.
        body->SetPosition(next);
        if (!body->IsKinematic()) body->SetVelocity({0, 0});
    }
    const float dx = target.x - next.x, dy = target.y - next.y;
    return std::sqrt(dx * dx + dy * dy) <= MinDistance;
}

void GoldHolderView::Update()
{
    if (!goldHolder) return;
    const float dt = GetTime().DeltaTime();
    // The account's counter is -1 until the first level start, so the refresh waits for a real
    // value. Setting shownGold to -1 keeps it from popping.
    if (counterStale && goldHolder->CachedMainGold() >= 0)
    {
        counterStale = false;
        shownGold = -1;
        ShowGoldCount(goldHolder->CachedMainGold());
    }

    const auto& picked = goldHolder->PickedGold();
    if (!picked.empty())
    {
        const Platform::Vector3 counter = CounterWorldPosition();
        // Walks backwards because DeletePickedGold erases from this same vector, which shifts just
        // the entries already visited. The bounds check inside covers a list that shrank by more
        // than one.
        for (std::size_t i = picked.size(); i-- > 0;)
        {
            if (i >= picked.size()) continue;
            Gold& coin = *picked[i];
            if (!MoveCoin(coin, counter, goldHolder->Settings().speedToGoldContainer, dt)) continue;
            goldHolder->DeletePickedGold(coin);
            // DeletePickedGold leaves the recorded value in place, so it can still be read here.
            // Showing that value makes the counter rise coin by coin as they land, not at pickup.
            ShowGoldCount(goldHolder->GetGoldDenomination(coin));
        }
    }

    const Platform::Vector3 turret = parts.player ? parts.player->Position() : Platform::Vector3{0, 0, 0};
    if (movingUnpicked)
    {
        const auto& unpicked = goldHolder->UnpickedGold();
        // Arrival is ignored here: a leftover coin leaves the list when its own trigger meets the
        // turret and PickUpGold runs. The pull goes on until the list is empty.
        for (std::size_t i = unpicked.size(); i-- > 0;)
            if (i < unpicked.size()) MoveCoin(*unpicked[i], turret, goldHolder->Settings().speedToPlayer, dt);
        if (goldHolder->UnpickedGold().empty()) movingUnpicked = false;
    }

    const auto& fake = goldHolder->FakeGold();
    // The timer restarts whenever no shower is out, so the next one gets its full rest. With
    // fakeGoldTime 1 and frames of 0.25 s, the pull begins on the fourth frame.
    if (fake.empty())
        fakeGoldTimer = 0.0f;
    else
    {
        fakeGoldTimer += dt;
        if (fakeGoldTimer >= goldHolder->Settings().fakeGoldTime)
            for (std::size_t i = fake.size(); i-- > 0;)
                if (i < fake.size() && MoveCoin(*fake[i], turret, goldHolder->Settings().speedToPlayer, dt))
                    goldHolder->DeleteFakeGold(*fake[i]);
    }

    if (popTime >= 0.0f && parts.goldText)
    {
        // Unscaled time lets the pop finish even while game time is slowed or stopped.
        popTime += GetTime().UnscaledDeltaTime();
        const float t = std::min(popTime / PopSeconds, 1.0f);
        // Half a sine wave: scale 1 at the start, PopScale at half time, and back to 1 at the end,
        // after which -1 marks the pop as idle.
        const float s = 1.0f + (PopScale - 1.0f) * std::sin(t * 3.14159265f);
        parts.goldText->GetRectTransform().SetLocalScale(Platform::Vector2{s, s});
        if (t >= 1.0f) popTime = -1.0f;
    }
}

} // namespace Veltmoor
