#include "game/store/Customer.h"

#include "game/economy/CurrenciesVault.h"
#include "game/foundation/CurrencyType.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/events/GameCurrencyPurchaseEvent.h"
#include "game/foundation/events/PlaySoundEvent.h"
#include "game/store/CustomerSettings.h"
#include "game/store/PackSettings.h"
#include "platform/core/Log.h"
#include "platform/sdk/Analytics.h"

#include <optional>
#include <string>

namespace Veltmoor
{

namespace
{
// The pack's kinds name currencies by the same names; anything else is not a currency.
std::optional<CurrencyType> AsCurrency(ReceivedProduct product)
{
    switch (product)
    {
    case ReceivedProduct::Gold:
        return CurrencyType::Gold;
    case ReceivedProduct::Crystals:
        return CurrencyType::Crystals;
    case ReceivedProduct::Life:
        return CurrencyType::Life;
    default:
        return std::nullopt;
    }
}

std::optional<CurrencyType> AsCurrency(PurchaseCurrency price)
{
    if (price == PurchaseCurrency::Crystals) return CurrencyType::Crystals;
    return std::nullopt;
}
} // namespace

Customer::Customer(CurrenciesVault& currenciesVault, const CustomerSettings& settings,
                   Platform::Analytics& analytics)
    : currenciesVault(currenciesVault), settings(settings), analytics(analytics)
{
    if (EventsBus* bus = EventsBus::Instance())
        gameCurrency = bus->Subscribe<&Customer::BuyViaGameCurrency>(this);
}

void Customer::AddCurrency(CurrencyType currencyType, int count)
{
    if (EventsBus* bus = EventsBus::Instance()) bus->Notify(PlaySoundEvent(settings.BuyClip()));
    currenciesVault.AddCurrency(currencyType, count);
}

void Customer::ConfirmPurchase(std::string_view id, CurrencyType currencyType, int count)
{
    AddCurrency(currencyType, count);
    analytics.DesignEvent("purchase:" + std::string(id) + ":bought");
}

void Customer::BuyViaGameCurrency(const GameCurrencyPurchaseEvent& purchase)
{
    const PackSettings* pack = purchase.Pack();
    if (!pack) return;
    const PackSettings::PackData& data = pack->Pack();
    const std::optional<CurrencyType> price = AsCurrency(data.Purchase().purchaseCurrency);
    const std::optional<CurrencyType> received = AsCurrency(data.Received().receivedProductType);
    // A pack whose price or content is no currency is a mistake in its settings: nothing is granted and
    // nothing charged, rather than granting for free or charging for nothing.
    if (!price || !received)
    {
        Platform::Log::Error("pack \"" + data.id + "\" is not bought with crystals for a currency");
        return;
    }
    if (data.Purchase().count > static_cast<float>(currenciesVault.GetCurrency(*price))) return;
    ConfirmPurchase(data.id, *received, data.Received().count);
    AddCurrency(*price, -static_cast<int>(data.Purchase().count));
    if (purchase.Success()) purchase.Success()();
}

} // namespace Veltmoor
