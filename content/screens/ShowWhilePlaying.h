#pragma once
// Keeps a play-time panel (the level's gold counter) on screen from a level's start until the level is
// reset or its win sequence is over, and out of sight in the start area. At the end of a win the counter
// hands its number to the purse's panel, which the win's silent payout left behind. It sits on a holder
// that stays active, since the panel does not.
#include "platform/core/Connection.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

namespace Veltmoor
{

class CurrenciesVaultView;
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
    /// The purse's panel (may be null); it must outlive this component.
    void SetPurse(CurrenciesVaultView* purse) { this->purse = purse; }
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
    void HandOver();
    void Show(bool visible);

    Level* level = nullptr;
    Platform::GameObject* panel = nullptr;
    CurrenciesVaultView* purse = nullptr;
    Platform::Connection started, reseted, won;
};

} // namespace Veltmoor
