#pragma once
// Runs the currency tab's shine while the purse covers one of its crystal-priced packs, checked at the
// start and at every change of the purse.
#include "game/presentation/Flares.h"
#include "platform/core/Connection.h"
#include "platform/scene/Injector.h"

#include <vector>

namespace Veltmoor
{

class CurrenciesVault;
class DonateView;

class DonateShopFlares final : public Flares
{
public:
    /// Editor references: the tab, and other shines that run with the tab's (the shop's own button); all
    /// must outlive this component.
    void SetParts(DonateView& view, std::vector<Platform::RectTransform*> alongside)
    {
        donateView = &view;
        this->alongside = std::move(alongside);
    }
    /// Injection method; the purse must outlive this component.
    void Construct(CurrenciesVault& vault);
    void OnInject(Platform::Injector& injector) override
    {
        injector.Call(this, &DonateShopFlares::Construct);
    }

    void Start() override { Evaluate(); }
    void OnDestroy() override { changed.Disconnect(); }

    void Evaluate();

protected:
    void GetFlares() override {}

private:
    void Shine(Platform::RectTransform& flare, bool shine);

    DonateView* donateView = nullptr;
    std::vector<Platform::RectTransform*> alongside;
    Platform::Connection changed;
};

} // namespace Veltmoor
