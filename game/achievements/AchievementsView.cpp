/*
 * Queues completed stages and turns them into pop-ups, one at a time. Achievements' event fills
 * the queue through Enqueue, and the win and lose screens' OnShowed drains it through ShowNext.
 * Closing a pop-up only frees the place for another; the next entry waits for a screen to be shown
 * again.
 */
#include "game/achievements/AchievementsView.h"

#include "game/achievements/Achievement.h"
#include "game/achievements/AchievementDoneView.h"
#include "game/achievements/Achievements.h"
#include "game/achievements/IAchievementUnlocks.h"
#include "game/foundation/ConfigurationError.h"
#include "game/level/flow/LoseGameView.h"
#include "game/level/flow/WinGameView.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor::Achievements
{

void AchievementsView::SetParts(Parts parts)
{
    this->parts = std::move(parts);
    // Either screen may be left out; the other then opens the announcements alone.
    if (this->parts.winGameView)
        winShowed = this->parts.winGameView->OnShowed().Connect<&AchievementsView::ShowNext>(this);
    if (this->parts.loseGameView)
        loseShowed = this->parts.loseGameView->OnShowed().Connect<&AchievementsView::ShowNext>(this);
}

void AchievementsView::Construct(Achievements& achievements, IAchievementUnlocks& unlocks,
                                 Localization& localization)
{
    this->achievements = &achievements;
    this->unlocks = &unlocks;
    this->localization = &localization;
    done = achievements.OnAchievementDone().Connect<&AchievementsView::Enqueue>(this);
}

void AchievementsView::ShowNext()
{
    // A screen can be shown before Construct has run, when the services are still null.
    if (current.Get() || !achievements) return;
    while (!queue.empty())
    {
        // Copied because pop_front destroys the element. The entry leaves the queue before it is
        // looked at, so it is gone even when nothing opens for it.
        const AchievementDoneData next = queue.front();
        queue.pop_front();
        const std::optional<AchievementUnlock> unlock = unlocks->GetUnlockByAchievement(next);
        if (!unlock || !unlock->achievement) return;
        // Skips to the next entry in the same call: with an invisible achievement queued before a
        // visible one, the visible one opens now.
        if (!unlock->achievement->IsVisible()) continue;
        Platform::GameObject& object =
            GetScene().Instantiate(parts.achievementDoneViewAsset, parts.achievementDoneViewParent);
        auto* view = object.GetComponent<AchievementDoneView>();
        if (!view)
        {
            // The new object is removed before the throw, so a wrong template leaves no stray
            // object in the scene.
            GetScene().Destroy(object);
            throw ConfigurationError("the template \"" + parts.achievementDoneViewAsset +
                                     "\" has no AchievementDoneView");
        }
        current = Platform::Handle<AchievementDoneView>(view);
        closed = view->OnClosed().Connect<&AchievementsView::Closed>(this);
        view->Open(*unlock, achievements->GetAchievementProgress(unlock->achievement, unlock->stage),
                   *localization);
        return;
    }
}

void AchievementsView::Closed()
{
    closed.Disconnect();
    // The view may already be gone, so the handle is asked first. Resetting it afterwards lets the
    // next ShowNext open another.
    if (AchievementDoneView* view = current.Get()) GetScene().Destroy(view->GetGameObject());
    current = {};
}

} // namespace Veltmoor::Achievements
