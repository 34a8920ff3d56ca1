#include "game/store/Customer.h"

#include "game/economy/CurrenciesVault.h"
#include "game/economy/boosters/BoosterShopSettings.h"
#include "game/economy/boosters/Boosters.h"
#include "game/foundation/BonusType.h"
#include "game/foundation/CurrencyType.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/IAds.h"
#include "game/foundation/events/AdsPurchaseEvent.h"
#include "game/foundation/events/BoosterGameCurrencyPurchaseEvent.h"
#include "game/foundation/events/GameCurrencyPurchaseEvent.h"
#include "game/foundation/events/PlaySoundEvent.h"
#include "game/store/CustomerSettings.h"
#include "game/store/PackPurchases.h"
#include "game/store/PackSettings.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/sdk/Analytics.h"

#include <algorithm>
#include <limits>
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

// A booster pack's content names a booster kind by the bonus's name; any other kind (a currency, or a
// value no name stands for) is no booster.
std::optional<BonusType> AsBooster(ReceivedProduct product)
{
    const auto index = static_cast<std::size_t>(product);
    if (index >= ReceivedProductNames.size()) return std::nullopt;
    const std::optional<BonusType> bonus = ParseBonusType(ReceivedProductNames[index]);
    for (const BonusType kind : BoosterShopSettings::BoosterKinds)
        if (bonus == kind) return bonus;
    return std::nullopt;
}
bool IsKnown(PurchaseCurrency price)
{
    return price == PurchaseCurrency::Ads || price == PurchaseCurrency::Crystals;
}
} // namespace

Customer::Customer(CurrenciesVault& currenciesVault, Boosters& boosters, const CustomerSettings& settings,
                   Platform::Analytics& analytics, IAds& ads, PackPurchases& purchases,
                   Platform::Scene& scene)
    : currenciesVault(currenciesVault), boosters(boosters), settings(settings), analytics(analytics),
      ads(ads), purchases(purchases), scene(scene)
{
    adsOwner = Platform::Handle<Platform::GameObject>(scene.CreateObject("Customer"));
    if (EventsBus* bus = EventsBus::Instance())
    {
        viaAds = bus->Subscribe<&Customer::BuyViaAds>(this);
        gameCurrency = bus->Subscribe<&Customer::BuyViaGameCurrency>(this);
        booster = bus->Subscribe<&Customer::AddBooster>(this);
    }
}

void Customer::Dispose()
{
    viaAds.Disconnect();
    gameCurrency.Disconnect();
    booster.Disconnect();
    self.reset();
    if (Platform::GameObject* owner = adsOwner.Get()) scene.Destroy(*owner);
    adsOwner.Reset();
}

void Customer::AddCurrency(CurrencyType currencyType, int count)
{
    if (EventsBus* bus = EventsBus::Instance()) bus->Notify(PlaySoundEvent(settings.BuyClip()));
    currenciesVault.AddCurrency(currencyType, count);
}

void Customer::ConfirmPurchase(std::string_view id, CurrencyType currencyType, int count)
{
    AddCurrency(currencyType, count);
    purchases.Add(id);
    analytics.DesignEvent("purchase:" + std::string(id) + ":bought");
}

void Customer::BuyViaAds(const AdsPurchaseEvent& purchase)
{
    const PackSettings* pack = purchase.Pack();
    Platform::GameObject* owner = adsOwner.Get();
    if (!pack || !owner) return;
    const PackSettings::PackData& data = pack->Pack();
    const std::optional<CurrencyType> received = AsCurrency(data.Received().receivedProductType);
    // A pack that gives no currency, or is priced in something unknown, is a mistake in its settings: no
    // advertisement is shown for it, since watching one would end in nothing.
    if (!received || !IsKnown(data.Purchase().purchaseCurrency))
    {
        Platform::Log::Error("pack \"" + data.id +
                             "\" is not a currency pack to be had for an advertisement");
        return;
    }
    const std::string_view adsId = *received == CurrencyType::Crystals ? std::string_view(settings.AdGemsId())
                                   : *received == CurrencyType::Life   ? std::string_view(settings.AdLifeId())
                                                                       : std::string_view();
    // The pack may be gone by the answer; only what the grant needs is kept.
    ads.LoadRewardAd(
        *owner,
        [alive = std::weak_ptr<Customer*>(self), id = data.id, currency = *received,
         count = data.Received().count, success = purchase.Success()](bool rewarded)
        {
            const std::shared_ptr<Customer*> customer = alive.lock();
            if (!rewarded || !customer) return;
            (*customer)->AddCurrency(currency, count);
            (*customer)->purchases.Add(id);
            if (success) success();
        },
        adsId);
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
    // Truncated toward zero; held within int, since a full purse's balance rounds up as a float.
    const int charge =
        static_cast<int>(std::min<double>(data.Purchase().count, std::numeric_limits<int>::max()));
    ConfirmPurchase(data.id, *received, data.Received().count);
    AddCurrency(*price, -charge);
    if (purchase.Success()) purchase.Success()();
}

void Customer::AddBooster(const BoosterGameCurrencyPurchaseEvent& purchase)
{
    const PackSettings* pack = purchase.Pack();
    if (!pack) return;
    const PackSettings::PackData& data = pack->Pack();
    const std::optional<CurrencyType> price = AsCurrency(data.Purchase().purchaseCurrency);
    const std::optional<BonusType> received = AsBooster(data.Received().receivedProductType);
    // As for the currency packs: a mistake in the settings grants nothing and charges nothing.
    if (!price || !received)
    {
        Platform::Log::Error("pack \"" + data.id + "\" is not bought with crystals for a booster");
        return;
    }
    if (data.Purchase().count > static_cast<float>(currenciesVault.GetCurrency(*price))) return;
    ConfirmPurchase(data.id, *price, -static_cast<int>(data.Purchase().count));
    boosters.AddBooster(*received, data.Received().count);
    if (purchase.Success()) purchase.Success()();
}

} // namespace Veltmoor
