#pragma once
// Announces completed stages over the win and lose screens: every completion is queued as it happens,
// and each time either screen has been shown one announcement opens, so two completions show on two
// successive screens rather than one after the other over the same one.
#include "game/achievements/AchievementDoneData.h"
#include "platform/core/Connection.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Injector.h"

#include <deque>
#include <string>

namespace Veltmoor
{
class Localization;
class LoseGameView;
class WinGameView;
namespace Platform
{
class GameObject;
}
} // namespace Veltmoor

namespace Veltmoor::Achievements
{

class AchievementDoneView;
class Achievements;
class IAchievementUnlocks;

class AchievementsView final : public Platform::Component
{
public:
    struct Parts
    {
        WinGameView* winGameView = nullptr;
        LoseGameView* loseGameView = nullptr;
        /// The pop-up's template; its root has an AchievementDoneView.
        std::string achievementDoneViewAsset;
        Platform::GameObject* achievementDoneViewParent = nullptr;
    };
    /// Editor references; listens to both screens.
    void SetParts(Parts parts);

    /// Injection method; all must outlive this component.
    void Construct(Achievements& achievements, IAchievementUnlocks& unlocks, Localization& localization);
    void OnInject(Platform::Injector& injector) override
    {
        injector.Call(this, &AchievementsView::Construct);
    }

    /// Opens the next announcement unless one is open. An entry whose stage unlocks nothing ends the
    /// search (it is dropped, the rest wait); an invisible achievement's entry is dropped silently.
    void ShowNext();

    /// The announcement on screen, or nullptr.
    AchievementDoneView* Current() const { return current.Get(); }
    std::size_t Waiting() const { return queue.size(); }

private:
    void Enqueue(AchievementDoneData done) { queue.push_back(done); }
    void Closed();

    Parts parts;
    Achievements* achievements = nullptr;
    IAchievementUnlocks* unlocks = nullptr;
    Localization* localization = nullptr;
    std::deque<AchievementDoneData> queue;
    Platform::Handle<AchievementDoneView> current;
    Platform::Connection done, winShowed, loseShowed, closed;
};

} // namespace Veltmoor::Achievements
