/*
 * Swaps the main menu and the play widgets as the level's events arrive. Build hands over the
 * widget pointers, and Start parks the progress and score widgets. After that Play and Reseted,
 * connected in Construct, move things in and out. A null widget pointer is skipped.
 */
#include "content/PlayWidgetsGlue.h"

#include "game/level/Level.h"
#include "game/level/flow/LevelProgressTween.h"
#include "game/level/flow/ScoreCounterTween.h"
#include "game/presentation/MainMenuTween.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"

namespace Veltmoor
{

void PlayWidgetsGlue::Build(Platform::Scene& scene, const Parts& parts)
{
    scene.CreateObject("Play Widgets").AddComponent<PlayWidgetsGlue>().parts = parts;
}

void PlayWidgetsGlue::Construct(Level& level)
{
    started = level.OnLevelStarted().Connect<&PlayWidgetsGlue::Play>(this);
    bossPreparing = level.OnBossPreparing().Connect<&PlayWidgetsGlue::Play>(this);
    reseted = level.OnLevelReseted().Connect<&PlayWidgetsGlue::Reseted>(this);
}

void PlayWidgetsGlue::Play()
{
    if (parts.mainMenu) parts.mainMenu->Hide(0);
    if (parts.levelProgress) parts.levelProgress->Show(0);
    if (parts.scoreCounter) parts.scoreCounter->Show(0);
}

void PlayWidgetsGlue::Park()
{
    if (parts.levelProgress) parts.levelProgress->Reset();
    if (!parts.scoreRect) return;
    // A tween still running on the score would go on moving it after the line below has placed it,
    // so its tweens are killed first.
    if (auto* tweens = GetScene().GetSystem<Platform::TweenManager>()) tweens->KillTarget(parts.scoreRect);
    parts.scoreRect->SetAnchoredPosition(parts.scoreParked);
}

void PlayWidgetsGlue::Reseted()
{
    Park();
    if (parts.mainMenu) parts.mainMenu->Show(0);
}

} // namespace Veltmoor
