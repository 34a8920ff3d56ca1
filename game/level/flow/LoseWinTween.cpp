/*
 * Plays the end-of-level animation for either outcome as a set of small tweens that are created
 * together and staggered by their delays. Lose and Win each stop what is left of an earlier run,
 * move the two widgets through Drop and add their own effects around it. The tweens share one
 * list, so KillRunning can stop a half-finished run before Lose, Win or Reset writes to the same
 * widgets. Reset sets its values directly, without tweens, and clears the alpha that the lose
 * fades later raise to 1.
 */
#include "game/level/flow/LoseWinTween.h"

#include "game/level/flow/LevelProgressTween.h"
#include "game/level/flow/PressToContinueTween.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiTweens.h"

namespace Veltmoor
{

namespace
{
Platform::Color Transparent(Platform::Color c)
{
    c.a = 0;
    return c;
}
} // namespace

// Needs a tween manager in the scene, which Lose and Win test for before calling. The whole move
// takes delay + 0.1 + fall + 0.1 seconds. In Lose that is 0 + 0.1 + 0.35 + 0.1 for the level
// widget and 0.15 + 0.1 + 0.2 + 0.1 for the score, so both settle after 0.55 seconds.
Platform::Sequence LoseWinTween::Drop(Platform::RectTransform& rect, float low, float fall, float delay)
{
    Platform::TweenManager& tweens = *GetScene().GetSystem<Platform::TweenManager>();
    Platform::Sequence s = tweens.Sequence();
    s.AppendInterval(delay)
        .Append(Platform::UiTweens::AnchorPos(tweens, rect, {0, 20}, 0.1f))
        .Append(Platform::UiTweens::AnchorPos(tweens, rect, {0, low}, fall))
        .Append(Platform::UiTweens::AnchorPos(tweens, rect, {0, low + 20}, 0.1f));
    running.push_back(s);
    return s;
}

void LoseWinTween::GrowBar()
{
    Platform::TweenManager& tweens = *GetScene().GetSystem<Platform::TweenManager>();
    if (parts.progressBar)
        running.push_back(
            tweens.Scale(*parts.progressBar, parts.progressBarScale, parts.progressBarScalingDuration)
                .SetDelay(DefaultDelay));
}

void LoseWinTween::FadeToWhite(Platform::UiImage* image)
{
    if (!image) return;
    Platform::TweenManager& tweens = *GetScene().GetSystem<Platform::TweenManager>();
    running.push_back(Platform::UiTweens::Fade(tweens, *image, 1, 0.2f).SetDelay(DefaultDelay));
}

void LoseWinTween::Lose()
{
    auto* tweens = GetScene().GetSystem<Platform::TweenManager>();
    // Tested before KillRunning, so a call that cannot animate leaves earlier tweens alone and
    // raises no end event.
    if (!tweens || !parts.levelProgress || !parts.scoreProgress) return;
    KillRunning();
    // The widget comes to rest at -561 + 20 = -541. Its sequence alone carries the end callback,
    // which shows the menu button before listeners are told.
    Drop(*parts.levelProgress, -561, 0.35f, 0)
        .OnComplete(
            [this]
            {
                if (parts.openMenuButton) parts.openMenuButton->SetActive(true);
                onShowingLoseEnd.Invoke();
            });
    Drop(*parts.scoreProgress, -381, 0.2f, DefaultDelay);
    GrowBar();
    // Reset switches this object off, so it has to be active again for the fade below to be seen.
    if (parts.progressPercent) parts.progressPercent->GetGameObject().SetActive(true);
    FadeToWhite(parts.progressLoseBackground);
    FadeToWhite(parts.scoreLoseBackground);
    if (parts.scoreLoseHeight > 0)
        running.push_back(
            Platform::UiTweens::SizeDelta(*tweens, *parts.scoreProgress,
                                          {parts.scoreProgress->SizeDelta().x, parts.scoreLoseHeight}, 0.2f)
                .SetDelay(DefaultDelay));
    for (Platform::UiText* text : {parts.progressPercent, parts.bestScore})
        if (text) running.push_back(Platform::UiTweens::Fade(*tweens, *text, 1, 0.2f).SetDelay(DefaultDelay));
    if (parts.score)
    {
        // Going back to startSize first makes a repeated Lose grow from the same size even without
        // a Reset between. With the default sizes the number goes from 64 to 84 between 0.25 and
        // 0.35 seconds.
        parts.score->SetFontSize(parts.startSize);
        parts.score->SetBestFitMax(parts.startSize);
        Platform::UiText* score = parts.score;
        running.push_back(tweens
                              ->Value(parts.startSize, parts.maxSize, 0.1f,
                                      [score](float size)
                                      {
                                          score->SetBestFitMax(size);
                                          score->SetFontSize(size);
                                      })
                              .SetDelay(0.25f));
    }
}

void LoseWinTween::Win()
{
    auto* tweens = GetScene().GetSystem<Platform::TweenManager>();
    if (!tweens || !parts.levelProgress || !parts.scoreProgress) return;
    KillRunning();
    Drop(*parts.levelProgress, -355, 0.35f, 0);
    Drop(*parts.scoreProgress, -355, 0.2f, DefaultDelay);
    Platform::Transform& widget = parts.levelProgress->GetGameObject().GetTransform();
    // Counted from the start of Win, the widget begins to swell at 1.2 seconds, is largest at 1.6
    // and back to normal at 2.0. The end event follows at 2.2, well after both drops have settled.
    Platform::Sequence pulse = tweens->Sequence();
    pulse.AppendInterval(1.2f)
        .Append(tweens->Scale(widget, 1.15f, 0.4f))
        .Append(tweens->Scale(widget, 1.0f, 0.4f))
        .AppendInterval(0.2f)
        .AppendCallback([this] { onShowingWinEnd.Invoke(); });
    running.push_back(pulse);
    GrowBar();
    FadeToWhite(parts.winBackground);
    if (parts.levelCompleted) parts.levelCompleted->SetActive(true);
    if (parts.levelCompletedCanvasGroup)
    {
        // Reset hides the banner object but does not touch this group's alpha, so the fade's
        // starting point is set here.
        parts.levelCompletedCanvasGroup->SetAlpha(0);
        running.push_back(
            Platform::UiTweens::Fade(*tweens, *parts.levelCompletedCanvasGroup, 1, 0.4f).SetDelay(0.15f));
    }
}

void LoseWinTween::Reset()
{
    // This has to come first, because a tween still running would write over the values set below.
    KillRunning();
    if (parts.progressPercent) parts.progressPercent->GetGameObject().SetActive(false);
    if (parts.pressToContinueTween) parts.pressToContinueTween->Deactivate();
    if (parts.levelProgressTween) parts.levelProgressTween->Reset();
    if (parts.bonusGoldAnimator && parts.bonusGoldAnimator->HasState("Idle"))
        parts.bonusGoldAnimator->Play("Idle");
    for (Platform::UiImage* image : {parts.progressLoseBackground, parts.scoreLoseBackground})
        if (image) image->SetColor(Transparent(image->GetColor()));
    for (Platform::UiText* text : {parts.progressPercent, parts.bestScore})
        if (text) text->SetColor(Transparent(text->GetColor()));
    if (parts.scoreProgress)
    {
        parts.scoreProgress->SetAnchoredPosition({0, 500});
        if (parts.scoreHeight > 0)
            parts.scoreProgress->SetSizeDelta({parts.scoreProgress->SizeDelta().x, parts.scoreHeight});
    }
    // A pulse stopped half way leaves the widget at a scale between 1 and 1.15.
    if (parts.levelProgress) parts.levelProgress->GetGameObject().GetTransform().SetLocalScale({1, 1, 1});
    if (parts.progressBar) parts.progressBar->SetLocalScale({1, 1, 1});
    if (parts.score)
    {
        parts.score->SetBestFitMax(parts.startSize);
        parts.score->SetFontSize(parts.startSize);
    }
    if (parts.levelCompleted) parts.levelCompleted->SetActive(false);
    if (parts.openMenuButton) parts.openMenuButton->SetActive(false);
}

void LoseWinTween::KillRunning()
{
    for (Platform::Tween& t : running)
        t.Kill();
    running.clear();
}

} // namespace Veltmoor
