#pragma once
// Moves the score widget onto the screen, and shrinks it away while the game is frozen (Collapse runs on
// real time). It stays where it is when the level ends.
#include "game/level/flow/ScoreCounterTweenSettings.h"
#include "game/presentation/AnimationTween.h"

namespace Veltmoor
{

namespace Platform
{
class RectTransform;
}

class ScoreCounterTween final : public AnimationTween
{
public:
    /// The widget must outlive this component.
    void SetParts(const ScoreCounterTweenSettings& settings, Platform::RectTransform& scoreCounter,
                  float collapseDuration)
    {
        this->settings = settings;
        this->scoreCounter = &scoreCounter;
        this->collapseDuration = collapseDuration;
    }

    /// Slides to the shown position; the delay is not used.
    void Show(float delay) override;
    void Hide(float) override {}
    void Collapse() { ScaleTo(0); }
    void Uncollapse() { ScaleTo(1); }

private:
    void ScaleTo(float scale);

    ScoreCounterTweenSettings settings;
    Platform::RectTransform* scoreCounter = nullptr;
    float collapseDuration = 0.2f;
};

} // namespace Veltmoor
