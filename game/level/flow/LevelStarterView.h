#pragma once
// The start area of the main screen: a touch there hides the menus, slides the panels away and starts
// the level. It comes back whenever the level is reset to its start.
#include "platform/core/Connection.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

#include <functional>
#include <vector>

namespace Veltmoor
{

class AnimationTween;
class HideBeyondScreen;
class Level;
class TouchScreenDetector;

class LevelStarterView final : public Platform::Component
{
public:
    struct Parts
    {
        TouchScreenDetector* startLevel = nullptr;
        std::vector<AnimationTween*> hideAnimationTweens;
        std::vector<AnimationTween*> showAnimationTweens;
        std::vector<HideBeyondScreen*> hideBeyondScreens;
    };
    void SetParts(Parts parts) { this->parts = std::move(parts); }
    /// While this answers true a touch on the start area does nothing (an offer such as the offline
    /// revenue is waiting on the screen).
    void SetStartBlocked(std::function<bool()> blocked) { startBlocked = std::move(blocked); }

    /// Injection method; the level must outlive this component.
    void Constuct(Level& level);
    void OnInject(Platform::Injector& injector) override { injector.Call(this, &LevelStarterView::Constuct); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void ActivateStartButton();
    void StartLevel();

    Parts parts;
    Level* level = nullptr;
    std::function<bool()> startBlocked;
    Platform::Connection reseted, clicked;
};

} // namespace Veltmoor
