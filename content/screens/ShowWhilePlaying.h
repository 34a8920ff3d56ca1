#pragma once
// Keeps a play-time panel (the level's gold counter) on screen from a level's start until it is reset,
// and out of sight in the start area. It sits on a holder that stays active, since the panel does not.
#include "platform/core/Connection.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

namespace Veltmoor
{

class Level;

namespace Platform
{
class GameObject;
}

class ShowWhilePlaying final : public Platform::Component
{
public:
    /// The panel it shows and hides; it must outlive this component.
    void SetPanel(Platform::GameObject& panel) { this->panel = &panel; }
    /// Injection method; the level must outlive this component.
    void Construct(Level& level);
    void OnInject(Platform::Injector& injector) override
    {
        injector.Call(this, &ShowWhilePlaying::Construct);
    }

    void Start() override;

private:
    void Reveal() { Show(true); }
    void Hide() { Show(false); }
    void Show(bool visible);

    Level* level = nullptr;
    Platform::GameObject* panel = nullptr;
    Platform::Connection started, reseted;
};

} // namespace Veltmoor
