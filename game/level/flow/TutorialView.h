#pragma once
// What the tutorial shows and hides: during the first level the down section, the side panels and the
// shop buttons are away and the shop cannot be opened; in the upgrade stage a panel blocks everything but
// the upgrade button, a finger points at it and a hint says what to do; at the end the shop comes back and
// the tutorial's own objects go.
#include "platform/core/Connection.h"
#include "platform/scene/Component.h"

#include <array>
#include <vector>

namespace Veltmoor
{

class HideBeyondScreen;
class Tutorial;

namespace Platform
{
class AudioClip;
class Button;
class GameObject;
} // namespace Platform

class TutorialView final : public Platform::Component
{
public:
    struct Parts
    {
        Tutorial* tutorial = nullptr;
        HideBeyondScreen* downSection = nullptr;
        HideBeyondScreen* shopButtons = nullptr;
        std::vector<HideBeyondScreen*> hideBeyondScreens;
        Platform::GameObject* blockPanel = nullptr;
        Platform::GameObject* tutorialFinger = nullptr;
        Platform::GameObject* tutorialHint = nullptr;
        /// What the first level asks of the player (hold a finger down to shoot).
        Platform::GameObject* firstLevelHint = nullptr;
        std::vector<Platform::Button*> openShopButtons;
    };
    /// Editor references; subscribes to the tutorial at once, so its first run finds the view listening.
    void SetParts(Parts parts);
    /// The chime that draws the eye to the pointing finger (may be nullptr).
    void SetHintSound(const Platform::AudioClip* clip) { hintSound = clip; }

    void OnDestroy() override;

private:
    void HideMainInterface();
    void ShowUpgradeStage();
    void DestroyUI();

    Parts parts;
    const Platform::AudioClip* hintSound = nullptr;
    std::array<Platform::Connection, 3> subscriptions;
};

} // namespace Veltmoor
