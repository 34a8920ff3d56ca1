/*
 * Moves a panel between its resting place and a spot `offset` below it, and switches its touches
 * and its active flag along the way. Awake records the resting height, Start settles the first
 * state, and from then on the level's signals drive Show, which uses `shown` to drop repeated
 * requests.
 */
#include "content/screens/ShowWhilePreparing.h"

#include "game/level/Level.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace Veltmoor
{

void ShowWhilePreparing::Construct(Level& level)
{
    this->level = &level;
    started = level.OnLevelStarted().Connect<&ShowWhilePreparing::Hide>(this);
    bossPreparing = level.OnBossPreparing().Connect<&ShowWhilePreparing::Hide>(this);
    reseted = level.OnLevelReseted().Connect<&ShowWhilePreparing::Reveal>(this);
}

void ShowWhilePreparing::Awake()
{
    if (!rect) return;
    Platform::GameObject& panel = rect->GetGameObject();
    group = panel.GetComponent<Platform::CanvasGroup>();
    if (!group) group = &panel.AddComponent<Platform::CanvasGroup>();
    // Read before anything moves the panel, since both the shown and the hidden height are worked
    // out from it.
    shownY = rect->AnchoredPosition().y;
}

void ShowWhilePreparing::Start()
{
    // A level already past Prepare may have sent its signal before this point, so the panel is put
    // away at once, without a slide.
    if (level && level->LevelState() != LevelState::Prepare && rect)
    {
        shown = false;
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, shownY - offset});
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
        rect->GetGameObject().SetActive(false);
    }
}

void ShowWhilePreparing::Show(bool visible)
{
    if (visible == shown || !rect) return;
    shown = visible;
    group->SetInteractable(visible);
    group->SetBlocksRaycasts(visible);
    const float to = visible ? shownY : shownY - offset;
    auto* tweens = GetScene().GetSystem<Platform::TweenManager>();
    // A slide still running would pull the same height the other way.
    if (tweens) tweens->KillTarget(rect);
    if (visible) rect->GetGameObject().SetActive(true);
    if (!tweens)
    {
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, to});
        if (!visible) rect->GetGameObject().SetActive(false);
        return;
    }
    Platform::RectTransform* panel = rect;
    Platform::UiTweens::AnchorPosY(*tweens, *rect, to, Seconds)
        .SetEase(visible ? Platform::Ease::OutBack : Platform::Ease::InBack)
        .SetUpdate(true)
        .OnComplete(
            [panel, visible]
            {
                if (!visible) panel->GetGameObject().SetActive(false);
            });
}

} // namespace Veltmoor
