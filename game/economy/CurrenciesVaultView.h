#pragma once
// Prints the purse's balances in the main screen's currency panels, abbreviated ("12.5K"), and pops the
// gold number when it grows. A silent grant (AddSecretCurrency) shows at the next told change.
#include "platform/core/Connection.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

#include <vector>

namespace Veltmoor
{

class CurrenciesVault;

namespace Platform
{
class UiText;
}

class CurrenciesVaultView final : public Platform::Component
{
public:
    /// The texts it writes, as an editor would set them; they must live as long as the view.
    void SetTexts(Platform::UiText* gold, std::vector<Platform::UiText*> crystals,
                  std::vector<Platform::UiText*> life)
    {
        goldText = gold;
        crystalsText = std::move(crystals);
        lifeText = std::move(life);
    }
    /// Injection method; the purse must outlive the view.
    void Construct(CurrenciesVault& currenciesVault) { vault = &currenciesVault; }
    void OnInject(Platform::Injector& injector) override
    {
        injector.Call(this, &CurrenciesVaultView::Construct);
    }

    void OnEnable() override;
    void OnDisable() override { changed.Disconnect(); }
    void Start() override { UpdateCurrenciesView(); }

    void UpdateCurrenciesView();

private:
    CurrenciesVault* vault = nullptr;
    Platform::UiText* goldText = nullptr;
    std::vector<Platform::UiText*> crystalsText, lifeText;
    Platform::Connection changed;
    int shownGold = -1;
};

} // namespace Veltmoor
