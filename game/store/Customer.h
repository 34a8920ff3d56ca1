#pragma once
// Handles the purchase requests of the packs: checks the balance, grants the content, charges the price
// and confirms the purchase to analytics. Booster packs are charged first and then handed to the boosters.
#include "platform/core/Connection.h"
#include "platform/di/IDisposable.h"

#include <string_view>
#include <tuple>

namespace Veltmoor
{

class BoosterGameCurrencyPurchaseEvent;
class Boosters;
class CurrenciesVault;
class CustomerSettings;
class GameCurrencyPurchaseEvent;
enum class CurrencyType : int;

namespace Platform
{
class Analytics;
}

class Customer final : public Platform::IDisposable
{
public:
    using Dependencies =
        std::tuple<CurrenciesVault&, Boosters&, const CustomerSettings&, Platform::Analytics&>;

    /// Listens to the purchase requests on the bus. Everything given must outlive the customer.
    Customer(CurrenciesVault& currenciesVault, Boosters& boosters, const CustomerSettings& settings,
             Platform::Analytics& analytics);

    /// Plays the purchase sound and adds `count` (negative: a charge) to the purse.
    void AddCurrency(CurrencyType currencyType, int count);
    /// Grants and reports "purchase:<id>:bought".
    void ConfirmPurchase(std::string_view id, CurrencyType currencyType, int count);
    /// A pack for crystals: nothing happens unless the purse covers the price; then the content is granted,
    /// the price charged and the request's success called.
    void BuyViaGameCurrency(const GameCurrencyPurchaseEvent& purchase);
    /// A booster pack for crystals: nothing happens unless the purse covers the price; then the price is
    /// charged (and reported), the boosters added and the request's success called.
    void AddBooster(const BoosterGameCurrencyPurchaseEvent& purchase);

    void Dispose() override
    {
        gameCurrency.Disconnect();
        booster.Disconnect();
    }

private:
    CurrenciesVault& currenciesVault;
    Boosters& boosters;
    const CustomerSettings& settings;
    Platform::Analytics& analytics;
    Platform::Connection gameCurrency;
    Platform::Connection booster;
};

} // namespace Veltmoor
