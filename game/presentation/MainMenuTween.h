#pragma once
// The main menu's two sections: the top one (the level number) rises out of sight and the middle one
// (the slider with its finger hint) slides off sideways when play begins; both come back when the level
// is reset. The finger sweeps the slider back and forth for as long as the middle section is shown.
#include "game/presentation/AnimationTween.h"
#include "game/presentation/MainMenuTweenSettings.h"
#include "platform/core/Connection.h"
#include "platform/scene/Injector.h"
#include "platform/tween/Tween.h"

namespace Veltmoor
{

class Level;

namespace Platform
{
class RectTransform;
}

class MainMenuTween final : public AnimationTween
{
public:
    /// The sections it moves; all must outlive this component.
    struct Parts
    {
        Platform::RectTransform* upSection = nullptr;
        Platform::RectTransform* middleSection = nullptr;
        Platform::RectTransform* slider = nullptr;
        Platform::RectTransform* finger = nullptr;
    };
    void SetParts(const MainMenuTweenSettings& settings, const Parts& parts)
    {
        this->settings = settings;
        this->parts = parts;
    }
    /// Injection method; the level must outlive this component.
    void Construct(Level& level);
    void OnInject(Platform::Injector& injector) override { injector.Call(this, &MainMenuTween::Construct); }

    void Start() override;
    void OnDestroy() override;

    /// Both sections leave together; the delay is not used.
    void Hide(float delay) override;
    /// The top section comes back; the delay is not used.
    void Show(float delay) override;
    void HideUpSection(bool immediately);
    void ShowUpSection(bool immediately);
    /// The middle section back in place with the finger hint running from its start.
    void Reset();

private:
    void StartFinger();
    void StopFinger();

    MainMenuTweenSettings settings;
    Parts parts;
    Level* level = nullptr;
    Platform::Connection reseted;
    Platform::Tween middleFingerSequence;
    float upSectionHeight = 0;
    float sliderWidth = 0;
};

} // namespace Veltmoor
