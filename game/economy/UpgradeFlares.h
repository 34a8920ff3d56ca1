#pragma once
// Lights the flare of every tab whose next level the purse covers (and that is open and not at its
// maximum), and puts it out when the purse no longer does; lit flares pulse softly on real time.
#include "platform/core/Connection.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

namespace Veltmoor
{

class Upgrades;
class UpgradesView;

class UpgradeFlares final : public Platform::Component
{
public:
    /// The panel whose tabs it lights; it must outlive this component.
    void SetView(UpgradesView& view) { this->view = &view; }
    /// Injection method; the upgrades must outlive this component.
    void Construct(Upgrades& upgrades) { this->upgrades = &upgrades; }
    void OnInject(Platform::Injector& injector) override { injector.Call(this, &UpgradeFlares::Construct); }

    void OnEnable() override;
    void OnDisable() override { updated.Disconnect(); }
    void Update() override;

    void UpdateFlares();

private:
    UpgradesView* view = nullptr;
    Upgrades* upgrades = nullptr;
    Platform::Connection updated;
    float clock = 0;
};

} // namespace Veltmoor
