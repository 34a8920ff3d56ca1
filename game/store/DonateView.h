#pragma once
// The shop's currency tab: its pack tiles, each sent to its own purchase route when pressed while the tab
// is shown, and the tab's shine, which runs while some crystal-priced pack is affordable.
#include "platform/core/Connection.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

#include <vector>

namespace Veltmoor
{

class CurrenciesVault;
class Pack;
class PackSettings;

namespace Platform
{
class RectTransform;
}

class DonateView final : public Platform::Component
{
public:
    /// Editor references; the tiles must outlive this component.
    void SetParts(std::vector<Pack*> packs, Platform::RectTransform* flare)
    {
        this->packs = std::move(packs);
        this->flare = flare;
    }
    /// Injection method; the purse must outlive this component.
    void Construct(CurrenciesVault& vault) { currenciesVault = &vault; }
    void OnInject(Platform::Injector& injector) override { injector.Call(this, &DonateView::Construct); }

    void OnEnable() override;
    void OnDisable() override { clicks.clear(); }

    /// Sends the pack's purchase request; the customer decides what it costs and grants.
    void BuyPack(const PackSettings& packSettings);
    /// Whether the purse covers some pack of the tab that is priced in crystals.
    bool IsPackForGameCurrencyAvailable() const;

    Platform::RectTransform* Flare() const { return flare; }
    const std::vector<Pack*>& Packs() const { return packs; }

private:
    std::vector<Pack*> packs;
    Platform::RectTransform* flare = nullptr;
    CurrenciesVault* currenciesVault = nullptr;
    std::vector<Platform::Connection> clicks;
};

} // namespace Veltmoor
