#pragma once
// One tile of the background list: the picture, and until its achievement stage is done a lock with the
// progress toward it; a marker while a newly unlocked background has not been looked at.
#include "game/achievements/AchievementProgress.h"
#include "platform/core/Connection.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Veltmoor
{
namespace Platform
{
class Button;
class GameObject;
class UiImage;
} // namespace Platform
} // namespace Veltmoor

namespace Veltmoor::Skin
{

class BackgroundSkinSettings;

class BackgroundSkinView final : public Platform::Component
{
public:
    struct Parts
    {
        Platform::UiImage* icon = nullptr;
        Platform::GameObject* lockWindow = nullptr;
        Platform::GameObject* unlockWindow = nullptr;
        Platform::UiImage* achievementProgressFill = nullptr;
        Platform::GameObject* frame = nullptr;
        Platform::GameObject* interestPoint = nullptr;
        Platform::Button* button = nullptr;
    };
    /// Editor references, given by the template; binds the tile's press.
    void SetParts(Parts parts);

    /// Shows `skin`, which must outlive the tile.
    void Initialize(const BackgroundSkinSettings& skin);
    /// Locked with the fill at current ÷ max while the stage is not done; open once it is.
    void SetProgress(Achievements::AchievementProgress progress);
    void SetInterest(bool shown);
    void SetSelected(bool selected);

    const BackgroundSkinSettings* Settings() const { return settings; }
    Achievements::AchievementProgress Progress() const { return progress; }
    Platform::Event<BackgroundSkinView&>& OnClicked() { return onClicked; }

private:
    void Click() { onClicked.Invoke(*this); }

    Parts parts;
    const BackgroundSkinSettings* settings = nullptr;
    Achievements::AchievementProgress progress;
    Platform::Connection clicked;
    Platform::Event<BackgroundSkinView&> onClicked;
};

} // namespace Veltmoor::Skin
