/*
 * Animates the pop-up for a completed stage by scaling its window up on Open and down on Close.
 * The closing flag, cleared by Open and set by Close, lets repeated close clicks pass without
 * effect.
 */
#include "game/achievements/AchievementDoneView.h"

#include "game/foundation/EventsBus.h"
#include "game/foundation/events/PlaySoundEvent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"

namespace Veltmoor::Achievements
{

void AchievementDoneView::Open(const AchievementUnlock& unlock, AchievementProgress progress,
                               const Localization& localization)
{
    AchievementInfoView::Open(unlock, progress, localization);
    closing = false;
    Platform::Transform* window = Info().window;
    if (!window) return;
    // The grow starts from the window's current scale, so it is shrunk first.
    window->SetLocalScale(look.hideSize);
    if (auto* tweens = GetScene().GetSystem<Platform::TweenManager>())
        tweens->Scale(*window, look.showSize, look.showDuration)
            .SetEase(Platform::Ease::OutBack)
            .SetUpdate(true);
    else
        window->SetLocalScale(look.showSize);
}

void AchievementDoneView::Close()
{
    if (closing) return;
    closing = true;
    if (EventsBus* bus = EventsBus::Instance()) bus->Notify(PlaySoundEvent(look.closeWindow));
    Platform::Transform* window = Info().window;
    auto* tweens = GetScene().GetSystem<Platform::TweenManager>();
    if (!window || !tweens)
    {
        // With nothing to animate, listeners are still told, within this very call.
        onClosed.Invoke();
        return;
    }
    // Closing during the grow would otherwise leave two tweens setting the same scale.
    tweens->KillTarget(window);
    tweens->Scale(*window, look.hideSize, look.hideDuration)
        .SetEase(Platform::Ease::InQuad)
        .SetUpdate(true)
        .OnComplete([this] { onClosed.Invoke(); });
}

} // namespace Veltmoor::Achievements
