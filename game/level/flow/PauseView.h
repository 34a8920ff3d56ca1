#pragma once
// The pause button of the play screen and the pause panel over the frozen game. The button (or Escape,
// or the window losing focus during play) pauses; a touch anywhere on the panel starts the resume ramp.
// The panel fades on real time. The button can be pressed only while a level is played.
#include "platform/core/Connection.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"
#include "platform/tween/Tween.h"

namespace Veltmoor
{

class Level;
class Pause;
class PauseTween;
class TouchScreenDetector;

namespace Platform
{
class AudioClip;
class Button;
class CanvasGroup;
} // namespace Platform

class PauseView final : public Platform::Component
{
public:
    struct Parts
    {
        Platform::CanvasGroup* canvasGroup = nullptr;
        Platform::Button* pauseButton = nullptr;
        TouchScreenDetector* unpauseButton = nullptr;
        PauseTween* pauseTween = nullptr;
    };
    /// Editor references; binds the pause button.
    void SetParts(Parts parts);
    /// Sounds of pausing and of going on (either may be nullptr).
    void SetSounds(const Platform::AudioClip* pauseSound, const Platform::AudioClip* resumeSound)
    {
        this->pauseSound = pauseSound;
        this->resumeSound = resumeSound;
    }

    /// Injection method; both services must outlive this component.
    void Construct(Level& level, Pause& pause);
    void OnInject(Platform::Injector& injector) override { injector.Call(this, &PauseView::Construct); }

    void Start() override;
    /// The back key (Escape) pauses and resumes.
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;

    /// Pauses when a level is played and the game is not paused yet; resumes when the panel is up.
    /// Escape on the desktop does this.
    void TogglePause();
    void SetPause();
    void SetUnpause();

private:
    void ActivatePauseButton();
    void DeactivatePauseButton();
    void FadePanel(float to, bool showing);

    Parts parts;
    Level* level = nullptr;
    Pause* pause = nullptr;
    const Platform::AudioClip* pauseSound = nullptr;
    const Platform::AudioClip* resumeSound = nullptr;
    Platform::Tween fade;
    Platform::Connection pauseClicked, started, ended, unpauseClicked;
};

} // namespace Veltmoor
