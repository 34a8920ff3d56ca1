/*
 * Slides the menu's sections in and out with tweens and runs an endless finger sweep beside them.
 * Start measures the parts, and later moves rely on those sizes. Hide plays one sequence whose
 * final callback deactivates the sections and stops the finger; the level's reset event leads to
 * Reset, which cancels that sequence and restores the middle section.
 */
#include "game/presentation/MainMenuTween.h"

#include "game/level/Level.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace Veltmoor
{

void MainMenuTween::Construct(Level& level)
{
    this->level = &level;
    reseted = level.OnLevelReseted().Connect<&MainMenuTween::Reset>(this);
}

void MainMenuTween::Start()
{
    // Measured once, so a later change of layout is not picked up. A missing part leaves its size
    // at 0.
    if (parts.upSection) upSectionHeight = parts.upSection->PixelAdjustedRect().height;
    if (parts.slider) sliderWidth = parts.slider->PixelAdjustedRect().width;
    StartFinger();
}

void MainMenuTween::OnDestroy()
{
    StopFinger();
    reseted.Disconnect();
}

void MainMenuTween::StartFinger()
{
    // Reset can come while a sweep is still running; without this, two loops would move the same
    // finger.
    StopFinger();
    auto* tweens = GetScene().GetSystem<Platform::TweenManager>();
    if (!tweens || !parts.finger) return;
    const Platform::Vector2 left = settings.LeftPoint();
    parts.finger->SetAnchoredPosition(left);
    Platform::Sequence sequence = tweens->Sequence();
    // The right end mirrors the left margin: with a slider 600 wide and the default left point at
    // x 60, the finger goes from 60 to 540. At the default 0.9 seconds per stroke, the round trip
    // takes 1.8 seconds.
    sequence.Append(Platform::UiTweens::AnchorPos(*tweens, *parts.finger, {sliderWidth - left.x, left.y},
                                                  settings.fingerMoveDirection)
                        .SetEase(Platform::Ease::InOutSine));
    sequence.Append(Platform::UiTweens::AnchorPos(*tweens, *parts.finger, left, settings.fingerMoveDirection)
                        .SetEase(Platform::Ease::InOutSine));
    // Repeats without end. The second stroke finishes at the left point, so the next round starts
    // without a jump.
    sequence.SetLoops(-1);
    // Real time: the hint keeps sweeping whatever the game's clock does on the start area.
    sequence.SetUpdate(true);
    middleFingerSequence = sequence;
}

void MainMenuTween::StopFinger()
{
    if (middleFingerSequence.IsActive()) middleFingerSequence.Kill();
    middleFingerSequence = {};
}

void MainMenuTween::HideUpSection(bool immediately)
{
    if (!parts.upSection) return;
    Platform::RectTransform* up = parts.upSection;
    auto* tweens = GetScene().GetSystem<Platform::TweenManager>();
    // Without a tween manager the section is still hidden, just without the slide.
    if (!tweens || immediately)
    {
        if (tweens) tweens->KillTarget(up);
        // Shown is y 0 and hidden is one section height up, so a section 200 high rests at y 200.
        up->SetAnchoredPosition({up->AnchoredPosition().x, upSectionHeight});
        up->GetGameObject().SetActive(false);
        return;
    }
    tweens->KillTarget(up);
    // The object stays active during the slide and is switched off only on completion, or the
    // movement would not be seen.
    Platform::UiTweens::AnchorPosY(*tweens, *up, upSectionHeight, settings.upSectionHideDuration)
        .SetUpdate(true)
        .OnComplete([up] { up->GetGameObject().SetActive(false); });
}

void MainMenuTween::ShowUpSection(bool immediately)
{
    if (!parts.upSection) return;
    Platform::RectTransform* up = parts.upSection;
    up->GetGameObject().SetActive(true);
    auto* tweens = GetScene().GetSystem<Platform::TweenManager>();
    // Cancels a hide still in progress, which would otherwise fight over the position and end by
    // deactivating the section again.
    if (tweens) tweens->KillTarget(up);
    if (!tweens || immediately)
    {
        up->SetAnchoredPosition({up->AnchoredPosition().x, 0});
        return;
    }
    Platform::UiTweens::AnchorPosY(*tweens, *up, 0, settings.upSectionHideDuration)
        .SetUpdate(true)
        .SetEase(Platform::Ease::OutBack);
}

void MainMenuTween::Hide(float)
{
    auto* tweens = GetScene().GetSystem<Platform::TweenManager>();
    // Shared by the animated and the immediate path. The finger stops only here, so it keeps
    // sweeping while its section slides away.
    const auto end = [this]
    {
        if (parts.upSection) parts.upSection->GetGameObject().SetActive(false);
        StopFinger();
        if (parts.middleSection) parts.middleSection->GetGameObject().SetActive(false);
    };
    if (!tweens)
    {
        if (parts.upSection)
            parts.upSection->SetAnchoredPosition({parts.upSection->AnchoredPosition().x, upSectionHeight});
        if (parts.middleSection)
            parts.middleSection->SetAnchoredPosition(
                {settings.middleSectionHidePosX, parts.middleSection->AnchoredPosition().y});
        end();
        return;
    }
    Platform::Sequence sequence = tweens->Sequence();
    // Tags the sequence with this component, which is how Reset finds and kills it.
    sequence.SetTarget(this);
    if (parts.upSection)
    {
        tweens->KillTarget(parts.upSection);
        sequence.Join(Platform::UiTweens::AnchorPosY(*tweens, *parts.upSection, upSectionHeight,
                                                     settings.upSectionHideDuration));
    }
    if (parts.middleSection)
    {
        tweens->KillTarget(parts.middleSection);
        sequence.Join(Platform::UiTweens::AnchorPosX(*tweens, *parts.middleSection,
                                                     settings.middleSectionHidePosX,
                                                     settings.middleSectionHideDuration)
                          .SetEase(Platform::Ease::InBack));
    }
    sequence.SetUpdate(true);
    // Runs after both joined slides, so the longer of the two durations decides when the sections
    // are deactivated.
    sequence.AppendCallback(end);
}

void MainMenuTween::Show(float)
{
    if (parts.upSection) parts.upSection->GetGameObject().SetActive(true);
    ShowUpSection(false);
}

void MainMenuTween::Reset()
{
    // Must precede the restore below: a hide still running would go on moving the middle section
    // and its callback would deactivate it again.
    if (auto* tweens = GetScene().GetSystem<Platform::TweenManager>()) tweens->KillTarget(this);
    if (parts.middleSection)
    {
        parts.middleSection->SetAnchoredPosition(
            {settings.middleSectionShowPosX, parts.middleSection->AnchoredPosition().y});
        parts.middleSection->GetGameObject().SetActive(true);
    }
    StartFinger();
}

} // namespace Veltmoor
