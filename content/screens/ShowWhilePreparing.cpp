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
    rect = GetGameObject().GetComponent<Platform::RectTransform>();
    group = GetGameObject().GetComponent<Platform::CanvasGroup>();
    if (!group) group = &GetGameObject().AddComponent<Platform::CanvasGroup>();
    if (rect) shownY = rect->AnchoredPosition().y;
}

void ShowWhilePreparing::Start()
{
    if (level && level->LevelState() != LevelState::Prepare && rect)
    {
        shown = false;
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, shownY - offset});
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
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
    if (!tweens)
    {
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, to});
        return;
    }
    tweens->KillTarget(rect);
    Platform::UiTweens::AnchorPosY(*tweens, *rect, to, Seconds)
        .SetEase(visible ? Platform::Ease::OutBack : Platform::Ease::InBack)
        .SetUpdate(true);
}

} // namespace Veltmoor
