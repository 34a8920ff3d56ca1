#pragma once
// Guides a new player: during the first level the main interface stays hidden; once it has ended (won or
// lost) the player is topped up with gold and, when the upgrades are back on the screen, a finger shows
// where to buy one; the first upgrade bought ends the tutorial and this object removes itself. The stage
// itself lives in TutorialProgress, where whatever reads it still finds it afterwards.
#include "game/level/TutorialStage.h"
#include "platform/core/Connection.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

namespace Veltmoor
{

class CurrenciesVault;
class Level;
class TutorialProgress;
class Upgrades;
class WinGameView;

class Tutorial final : public Platform::Component
{
public:
    /// Editor reference: the win screens, whose end brings the upgrades back.
    void SetParts(WinGameView* winGameView) { this->winGameView = winGameView; }

    /// Injection method; everything given must outlive this component.
    void Construct(Level& level, Upgrades& upgrades, CurrenciesVault& currenciesVault,
                   TutorialProgress& progress);
    void OnInject(Platform::Injector& injector) override { injector.Call(this, &Tutorial::Construct); }

    TutorialStage CurrentStage() const;

    void Start() override;
    void OnDestroy() override;

    Platform::Event<>& OnFirstLevelStageSelected() { return onFirstLevelStageSelected; }
    Platform::Event<>& OnUpgradeStageSelected() { return onUpgradeStageSelected; }
    Platform::Event<>& OnTutorialEnded() { return onTutorialEnded; }

private:
    void SelectNextState();
    void SetUpgradeStage();
    void SetCompleteStage();

    WinGameView* winGameView = nullptr;
    Level* level = nullptr;
    Upgrades* upgrades = nullptr;
    CurrenciesVault* currenciesVault = nullptr;
    TutorialProgress* progress = nullptr;
    Platform::Connection levelEnded, nextState, upgraded;
    Platform::Event<> onFirstLevelStageSelected, onUpgradeStageSelected, onTutorialEnded;
};

} // namespace Veltmoor
