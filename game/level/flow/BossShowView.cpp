/*
 * Listens for the level's boss announcement while enabled and answers it by setting an animator
 * trigger. Construct and OnEnable may come in either order: the connection is made by whichever
 * first finds both a level and an enabled component.
 */
#include "game/level/flow/BossShowView.h"

#include "game/level/Level.h"
#include "platform/ui/Animator.h"

namespace Veltmoor
{

void BossShowView::SetParts(Platform::Animator& animator, std::string showTrigger)
{
    this->animator = &animator;
    this->showTrigger = std::move(showTrigger);
}

void BossShowView::Construct(Level& level)
{
    this->level = &level;
    if (IsActiveAndEnabled()) OnEnable();
}

void BossShowView::OnEnable()
{
    // The Connected check keeps the existing connection when both Construct and OnEnable get here.
    if (level && !bossPreparing.Connected())
        bossPreparing = level->OnBossPreparing().Connect<&BossShowView::StartShow>(this);
}

void BossShowView::OnDisable()
{
    bossPreparing.Disconnect();
}

void BossShowView::StartShow()
{
    if (animator) animator->SetTrigger(showTrigger);
}

} // namespace Veltmoor
