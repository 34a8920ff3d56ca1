#pragma once
// The pop-up that announces a completed stage: it grows in, and shrinks away when closed.
#include "game/achievements/AchievementInfoView.h"
#include "platform/core/Event.h"
#include "platform/core/Vector3.h"

namespace Veltmoor
{
namespace Platform
{
class AudioClip;
}
} // namespace Veltmoor

namespace Veltmoor::Achievements
{

class AchievementDoneView final : public AchievementInfoView
{
public:
    struct Look
    {
        Platform::Vector3 hideSize{0, 0, 1};
        Platform::Vector3 showSize{1, 1, 1};
        float showDuration = 0.3f;
        float hideDuration = 0.2f;
        const Platform::AudioClip* closeWindow = nullptr;
    };
    /// Editor values.
    void SetLook(const Look& look) { this->look = look; }

    /// Fills the window and grows it to its shown size (on real time: the game may be slowed behind it).
    void Open(const AchievementUnlock& unlock, AchievementProgress progress,
              const Localization& localization) override;
    /// Plays the close sound and shrinks the window, then raises OnClosed. Only the first call counts.
    void Close() override;

    Platform::Event<>& OnClosed() { return onClosed; }

private:
    Look look;
    bool closing = false;
    Platform::Event<> onClosed;
};

} // namespace Veltmoor::Achievements
