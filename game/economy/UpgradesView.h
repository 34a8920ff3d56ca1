#pragma once
// The upgrade panel: one tab per track, the selected track's title, value and price, the buy button
// (interactable exactly when the purse covers the price) or the maximum badge, the line in the track's
// colour with the marker under the selected tab, and stars on a purchase. It follows every change of the
// purse and of the levels. A purchase bursts the panel's own stars in the tab's colour and publishes
// EffectStarsEvent for the effect services, which may add theirs at the same spot.
#include "platform/core/Color.h"
#include "platform/core/Connection.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

#include <vector>

namespace Veltmoor
{

class CurrenciesVault;
class UpgradeView;
class Upgrades;

namespace Platform
{
class Button;
class GameObject;
class RectTransform;
class UiImage;
class UiParticles;
class UiText;
} // namespace Platform

class UpgradesView final : public Platform::Component
{
public:
    static constexpr int StarsPerPurchase = 14;

    /// What the screen builder wires, as an editor would; all of it must live as long as the panel.
    struct Parts
    {
        UpgradeView* selectedUpgradeView = nullptr;
        std::vector<UpgradeView*> upgradeViews;
        Platform::UiText* priceText = nullptr;
        Platform::UiText* headerText = nullptr;
        Platform::UiText* countText = nullptr;
        Platform::UiImage* line = nullptr;
        Platform::RectTransform* selectedArrow = nullptr;
        Platform::GameObject* buySection = nullptr;
        Platform::GameObject* maxSection = nullptr;
        Platform::Button* buyButton = nullptr;
        Platform::UiParticles* starsParent = nullptr;
    };
    void SetParts(Parts parts) { this->parts = std::move(parts); }

    /// Injection method; both must outlive the panel.
    void Construct(Upgrades& upgrades, CurrenciesVault& currenciesVault);
    void OnInject(Platform::Injector& injector) override { injector.Call(this, &UpgradesView::Construct); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void SelectUpgradeSection(UpgradeView& view);
    void UpdateUI();
    void UpdateText();
    void ChangeArrowPosition();
    /// The buy button: buys the selected track's next level if the purse covers it.
    void Upgrade();

    const std::vector<UpgradeView*>& UpgradeViews() const { return parts.upgradeViews; }
    UpgradeView* Selected() const { return parts.selectedUpgradeView; }
    bool BuyButtonAvailable() const;
    bool ShowsMax() const;
    Platform::Button* BuyButton() const { return parts.buyButton; }
    Upgrades& GetUpgrades() { return *upgrades; }
    Platform::Event<>& OnUIUpdated() { return onUIUpdated; }

private:
    void ConnectText();

    Parts parts;
    Upgrades* upgrades = nullptr;
    CurrenciesVault* currenciesVault = nullptr;
    Platform::Connection buyClick, currenciesChanged, upgradeChanged, textChanged;
    std::vector<Platform::Connection> selections;
    bool started = false;
    Platform::Event<> onUIUpdated;
};

} // namespace Veltmoor
