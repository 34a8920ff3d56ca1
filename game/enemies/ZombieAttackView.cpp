/*
 * Plays a title animation when the wave reports its last zombie. Awake stores the resting
 * position, OnEnable connects Show to the wave's event, and Show runs a tween sequence that ends
 * in Hide.
 */
#include "game/enemies/ZombieAttackView.h"

#include "game/enemies/ZombieAttack.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace Veltmoor
{

void ZombieAttackView::Setup(Platform::RectTransform& title, float scaleSeconds, Platform::Vector2 up,
                             float upSeconds)
{
    lastZombieTitle = &title;
    scaleDuration = scaleSeconds;
    upPosition = up;
    upDuration = upSeconds;
}

void ZombieAttackView::Construct(ZombieAttack& attack)
{
    zombieAttack = &attack;
}

void ZombieAttackView::Awake()
{
    if (!lastZombieTitle) return;
    startPosition = lastZombieTitle->AnchoredPosition();
    lastZombieTitle->GetGameObject().SetActive(false);
}

void ZombieAttackView::OnEnable()
{
    // The wave must be injected before enabling, or nothing is connected until the next enable.
    if (zombieAttack)
        lastZombieSpawned = zombieAttack->OnLastZombieSpawned().Connect<&ZombieAttackView::Show>(this);
}

void ZombieAttackView::OnDisable()
{
    lastZombieSpawned.Disconnect();
}

void ZombieAttackView::Show()
{
    auto* tweens = GetScene().GetSystem<Platform::TweenManager>();
    if (!lastZombieTitle || !tweens) return;
    Platform::Transform& title = lastZombieTitle->GetTransform();
    // The scale tweens work on the transform and the move on the rect, so both targets are stopped
    // before a restart.
    tweens->KillTarget(&title);
    tweens->KillTarget(lastZombieTitle);
    lastZombieTitle->SetAnchoredPosition(startPosition);
    title.SetLocalScale({0.0f, 0.0f, 1.0f});
    lastZombieTitle->GetGameObject().SetActive(true);
    // With the default durations this lasts 0.25 + 1 + 0.5 + 0.25 = 2 seconds. The link ties it to
    // this object, since the callback uses this view.
    tweens->Sequence()
        .Append(tweens->Scale(title, 1.0f, scaleDuration))
        .AppendInterval(HoldSeconds)
        .Append(Platform::UiTweens::AnchorPos(*tweens, *lastZombieTitle, upPosition, upDuration))
        .Append(tweens->Scale(title, 0.0f, scaleDuration))
        .AppendCallback([this] { Hide(); })
        .SetLink(GetGameObject());
}

void ZombieAttackView::Hide()
{
    if (!lastZombieTitle) return;
    lastZombieTitle->GetGameObject().SetActive(false);
    // Undoes the rise once the title is hidden, so the jump back is not seen.
    lastZombieTitle->SetAnchoredPosition(startPosition);
}

} // namespace Veltmoor
