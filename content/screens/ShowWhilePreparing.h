#pragma once
// Keeps a main-screen panel on screen only while the level waits in Prepare: it slides out of the way
// (below the screen) when play begins and back in, with an out-back ease, when the level is reset.
// Once out of sight the panel is deactivated, so it costs nothing while a level is played; touches are off
// from the moment it starts to leave. Motion runs on real time, as the game's clock may be slowed. It sits
// on a holder that stays active, since the panel it moves does not.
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

    /// The panel it moves (a child of its holder, which must outlive this component) and how far down it
    /// moves to be out of sight, in reference units.
    void SetPanel(Platform::RectTransform& panel, float hiddenOffsetY)
    {
        rect = &panel;
        offset = hiddenOffsetY;
    }
    /// Injection method; the level must outlive this component.
    void Construct(Level& level);
    void OnInject(Platform::Injector& injector) override
    {
        injector.Call(this, &ShowWhilePreparing::Construct);
    }

    void Awake() override;
    Platform::RectTransform* Panel() const { return rect; }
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
