#pragma once
// Keeps a main-screen panel on screen only while the level waits in Prepare: it slides out of the way
// (below the screen) when play begins and back in, with an out-back ease, when the level is reset.
// Touches are off while it is away. Motion runs on real time, as the game's clock may be slowed.
#include "platform/core/Connection.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

namespace Veltmoor
{

class Level;

namespace Platform
{
class CanvasGroup;
class RectTransform;
} // namespace Platform

class ShowWhilePreparing final : public Platform::Component
{
public:
    static constexpr float Seconds = 0.35f;

    /// `hiddenOffsetY`: how far down the panel moves to be out of sight, in reference units.
    void SetHiddenOffset(float hiddenOffsetY) { offset = hiddenOffsetY; }
    /// Injection method; the level must outlive this component.
    void Construct(Level& level);
    void OnInject(Platform::Injector& injector) override
    {
        injector.Call(this, &ShowWhilePreparing::Construct);
    }

    void Awake() override;
    void Start() override;
    bool Shown() const { return shown; }

private:
    void Hide() { Show(false); }
    void Reveal() { Show(true); }
    void Show(bool visible);

    Level* level = nullptr;
    Platform::RectTransform* rect = nullptr;
    Platform::CanvasGroup* group = nullptr;
    float offset = 0;
    float shownY = 0;
    bool shown = true;
    Platform::Connection started, bossPreparing, reseted;
};

} // namespace Veltmoor
