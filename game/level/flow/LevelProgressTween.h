#pragma once
// Moves the level progress widget onto the screen, clears its win dressing, parks it above the screen
// for the next level, and shrinks it away while the game is frozen (Collapse runs on real time).
#include "game/level/flow/LevelProgressTweenSettings.h"
#include "game/presentation/AnimationTween.h"

namespace Veltmoor
{

namespace Platform
{
class GameObject;
class RectTransform;
class UiImage;
} // namespace Platform

class LevelProgressTween final : public AnimationTween
{
public:
    /// Everything it moves must outlive this component; the bar, the panel and the background may be
    /// missing.
    struct Parts
    {
        Platform::RectTransform* levelProgress = nullptr;
        Platform::RectTransform* progressBar = nullptr;
        Platform::GameObject* canvasGroup = nullptr;
        Platform::UiImage* winBackground = nullptr;
        float collapseDuration = 0.2f;
    };
    void SetParts(const LevelProgressTweenSettings& settings, const Parts& parts)
    {
        this->settings = settings;
        this->parts = parts;
    }

    /// Slides to the shown position; the delay is not used.
    void Show(float delay) override;
    /// Puts out the win dressing at once; the delay is not used.
    void Hide(float delay) override;
    /// Parks the widget at the hidden position at once.
    void Reset();
    void Collapse() { ScaleTo(0); }
    void Uncollapse() { ScaleTo(1); }

private:
    void ScaleTo(float scale);

    LevelProgressTweenSettings settings;
    Parts parts;
};

} // namespace Veltmoor
