#pragma once
// The window about a background: its picture, the achievement stage that unlocks it and the progress,
// with a bar. It slides up into the middle and back down when closed.
#include "game/achievements/AchievementInfoView.h"
#include "platform/core/Vector2.h"

namespace Veltmoor
{
namespace Platform
{
class GameObject;
class RectTransform;
} // namespace Platform
} // namespace Veltmoor

namespace Veltmoor::Skin
{

class BackgroundSkinInfo final : public Achievements::AchievementInfoView
{
public:
    struct Parts
    {
        Platform::GameObject* root = nullptr; // the dim veil and the window
        Platform::RectTransform* windowRect = nullptr;
        Platform::UiImage* progressBar = nullptr;
        Platform::GameObject* lockWindow = nullptr;
        Platform::GameObject* unlockWindow = nullptr;
        Platform::Vector2 startPosition{0, -1400}, centerPosition{0, 0}, hidePosition{0, -1400};
        float duration = 0.25f;
    };
    void SetParts(Parts parts);

    void Open(const Achievements::AchievementUnlock& unlock, Achievements::AchievementProgress progress,
              const Localization& localization) override;
    void Close() override;
    bool IsOpen() const { return open; }

protected:
    void Initialize(const Achievements::AchievementUnlock& unlock,
                    Achievements::AchievementProgress progress) override;

private:
    void Move(Platform::Vector2 to, bool hideAtEnd);

    Parts parts;
    bool open = false;
};

} // namespace Veltmoor::Skin
