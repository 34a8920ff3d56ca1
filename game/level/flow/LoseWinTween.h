#pragma once
// The animation the win and the lose screens share: the level-progress and score widgets drop from the
// top into the middle of the screen with a bounce, the bar grows, the backgrounds and texts fade in, and
// on a win the level-completed banner appears and the widget pulses. Each finishes by raising its end
// callback; Reset puts everything back for play. Positions are anchored positions in the canvas's
// reference units; everything runs on scaled time.
#include "platform/core/Event.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/tween/Sequence.h"

#include <vector>

namespace Veltmoor
{

class LevelProgressTween;
class PressToContinueTween;

namespace Platform
{
class Animator;
class CanvasGroup;
class GameObject;
class RectTransform;
class Transform;
class UiImage;
class UiText;
} // namespace Platform

class LoseWinTween final : public Platform::Component
{
public:
    static constexpr float DefaultDelay = 0.15f;

    struct Parts
    {
        LevelProgressTween* levelProgressTween = nullptr;
        Platform::Animator* bonusGoldAnimator = nullptr;
        Platform::RectTransform* levelProgress = nullptr;
        Platform::RectTransform* scoreProgress = nullptr;
        Platform::UiImage* progressLoseBackground = nullptr;
        Platform::UiImage* scoreLoseBackground = nullptr;
        Platform::UiImage* winBackground = nullptr;
        Platform::Transform* progressBar = nullptr;
        Platform::UiText* progressPercent = nullptr;
        Platform::UiText* score = nullptr;
        Platform::UiText* bestScore = nullptr;
        Platform::Vector3 progressBarScale{1.15f, 1.15f, 1};
        float progressBarScalingDuration = 0.25f;
        float startSize = 64, maxSize = 84;
        /// The score box's height in play and on the lose screen, where the best score shows under the
        /// number; 0 leaves the box as it is.
        float scoreHeight = 0, scoreLoseHeight = 0;
        Platform::GameObject* levelCompleted = nullptr;
        Platform::CanvasGroup* levelCompletedCanvasGroup = nullptr;
        PressToContinueTween* pressToContinueTween = nullptr;
        Platform::GameObject* openMenuButton = nullptr;
    };
    void SetParts(Parts parts) { this->parts = std::move(parts); }

    void Lose();
    void Win();
    void Reset();

    Platform::Event<>& OnShowingLoseEnd() { return onShowingLoseEnd; }
    Platform::Event<>& OnShowingWinEnd() { return onShowingWinEnd; }

private:
    /// Drops `rect` to (0, 20), then to `low`, then settles 20 above it.
    Platform::Sequence Drop(Platform::RectTransform& rect, float low, float fall, float delay);
    void GrowBar();
    void FadeToWhite(Platform::UiImage* image);
    void KillRunning();

    Parts parts;
    std::vector<Platform::Tween> running;
    Platform::Event<> onShowingLoseEnd, onShowingWinEnd;
};

} // namespace Veltmoor
