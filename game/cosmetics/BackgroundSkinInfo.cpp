/*
 * Opens, fills and closes the background's window. Open and Close both go through Move, which
 * slides the window rect and, when closing, switches the root off only at the end of the slide.
 * The open flag follows the request, not the animation, so IsOpen is already false while the
 * window is still sliding away.
 */
#include "game/cosmetics/BackgroundSkinInfo.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"

namespace Veltmoor::Skin
{

void BackgroundSkinInfo::SetParts(Parts p)
{
    parts = p;
    if (parts.root) parts.root->SetActive(false);
}

void BackgroundSkinInfo::Open(const Achievements::AchievementUnlock& unlock,
                              Achievements::AchievementProgress progress, const Localization& localization)
{
    AchievementInfoView::Open(unlock, progress, localization);
    open = true;
    if (parts.root) parts.root->SetActive(true);
    // Every opening begins from startPosition, even if the window was still on its way out.
    if (parts.windowRect) parts.windowRect->SetAnchoredPosition(parts.startPosition);
    Move(parts.centerPosition, false);
}

void BackgroundSkinInfo::Initialize(const Achievements::AchievementUnlock& unlock,
                                    Achievements::AchievementProgress progress)
{
    AchievementInfoView::Initialize(unlock, progress);
    if (parts.progressBar) parts.progressBar->SetFillAmount(progress.Fraction());
    if (parts.lockWindow) parts.lockWindow->SetActive(!progress.isDone);
    if (parts.unlockWindow) parts.unlockWindow->SetActive(progress.isDone);
}

void BackgroundSkinInfo::Close()
{
    // A second Close would otherwise restart the hiding slide.
    if (!open) return;
    open = false;
    Move(parts.hidePosition, true);
}

void BackgroundSkinInfo::Move(Platform::Vector2 to, bool hideAtEnd)
{
    auto* tweens = GetScene().GetSystem<Platform::TweenManager>();
    Platform::RectTransform* rect = parts.windowRect;
    const auto end = [this, hideAtEnd]
    {
        if (hideAtEnd && parts.root) parts.root->SetActive(false);
    };
    // With no rect or tween manager the window jumps to its place and the end step runs at once,
    // so closing still hides the root.
    if (!rect || !tweens)
    {
        if (rect) rect->SetAnchoredPosition(to);
        end();
        return;
    }
    // Stops a slide already acting on this rect; otherwise a hide in progress would compete with a
    // new opening and could switch the root off under it.
    tweens->KillTarget(rect);
    tweens
        ->To<Platform::Vector2>([rect] { return rect->AnchoredPosition(); },
                                [rect](Platform::Vector2 v) { rect->SetAnchoredPosition(v); }, to,
                                parts.duration)
        .SetTarget(rect)
        .SetLink(rect->GetGameObject())
        .SetEase(hideAtEnd ? Platform::Ease::InQuad : Platform::Ease::OutBack)
        .SetUpdate(true)
        .OnComplete(end);
}

} // namespace Veltmoor::Skin
