#pragma once
// Handles the purchase requests of the packs: checks the balance, grants the content, charges the price
// and confirms the purchase to analytics and to the purchase record. Booster packs are charged first and
// then handed to the boosters.
#include "platform/core/Connection.h"
#include "platform/di/IDisposable.h"
#include "platform/scene/Handle.h"

#include <memory>
#include <string_view>
#include <tuple>

namespace Veltmoor
{

class AdsPurchaseEvent;
class BoosterGameCurrencyPurchaseEvent;
class Boosters;
class CurrenciesVault;
class CustomerSettings;
class GameCurrencyPurchaseEvent;
class IAds;
class PackPurchases;
enum class CurrencyType : int;

namespace Platform
{
class Analytics;
class GameObject;
class Scene;
} // namespace Platform

class Customer final : public Platform::IDisposable
{
public:
    using Dependencies = std::tuple<CurrenciesVault&, Boosters&, const CustomerSettings&,
                                    Platform::Analytics&, IAds&, PackPurchases&, Platform::Scene&>;

    /// Listens to the purchase requests on the bus. Everything given must outlive the customer; the scene
    /// holds the object an advertisement's answer is tied to, so an answer after a reload is dropped.
    Customer(CurrenciesVault& currenciesVault, Boosters& boosters, const CustomerSettings& settings,
             Platform::Analytics& analytics, IAds& ads, PackPurchases& purchases, Platform::Scene& scene);

    /// Plays the purchase sound and adds `count` (negative: a charge) to the purse.
    void AddCurrency(CurrencyType currencyType, int count);
    /// Grants, counts the pack in the record and reports "purchase:<id>:bought".
    void ConfirmPurchase(std::string_view id, CurrencyType currencyType, int count);
    /// A currency pack for an advertisement: once the advertisement was watched to its reward the content
    /// is granted and the request's success called; a failed or missing advertisement grants nothing.
    void BuyViaAds(const AdsPurchaseEvent& purchase);
    /// A pack for crystals: nothing happens unless the purse covers the price; then the content is granted,
    /// the price charged and the request's success called.
    void BuyViaGameCurrency(const GameCurrencyPurchaseEvent& purchase);
    /// A booster pack for crystals: nothing happens unless the purse covers the price; then the price is
    /// charged (and reported), the boosters added and the request's success called.
    void AddBooster(const BoosterGameCurrencyPurchaseEvent& purchase);

    void Dispose() override;

private:
    CurrenciesVault& currenciesVault;
    Boosters& boosters;
    const CustomerSettings& settings;
    Platform::Analytics& analytics;
    IAds& ads;
    PackPurchases& purchases;
    Platform::Scene& scene;
    // What an advertisement's answer is tied to; it goes with the scene or with this customer.
    Platform::Handle<Platform::GameObject> adsOwner;
    // Lets a late answer find out the customer is gone even before the owner's deferred destruction.
    std::shared_ptr<Customer*> self = std::make_shared<Customer*>(this);
    Platform::Connection viaAds, gameCurrency, booster;
};

} // namespace Veltmoor
