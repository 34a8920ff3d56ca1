#pragma once
// Buys turret and shell skins: checks the price against the purse, owns the skin, charges the price and
// reports the purchase. A price in anything that is not a currency of the purse is a mistake in the skin's
// settings: nothing is granted and nothing charged.
#include "game/cosmetics/SkinType.h"

#include <optional>
#include <tuple>

namespace Veltmoor
{
class CurrenciesVault;
enum class CurrencyType : int;
enum class PurchaseCurrency : int;
namespace Platform
{
class Analytics;
}
} // namespace Veltmoor

namespace Veltmoor::Skin
{

class PurchasedSkinSettings;
class Skins;

class SkinPurchases
{
public:
    using Dependencies = std::tuple<Skins&, CurrenciesVault&, Platform::Analytics&>;

    /// All must outlive this service.
    SkinPurchases(Skins& skins, CurrenciesVault& vault, Platform::Analytics& analytics)
        : skins(skins), vault(vault), analytics(analytics)
    {
    }

    /// The purse's currency of the same name as the price's, or none (a skin priced in advertisements).
    static std::optional<CurrencyType> CurrencyOf(PurchaseCurrency price);
    /// Whether the price is at most the balance of its currency; false for a price in no currency.
    bool IsAffordable(const PurchasedSkinSettings& skin);
    /// When affordable and not yet owned (and not a VIP skin): owns it, charges the price and makes it
    /// current, then sends "turret_skin:{n}" or "shells_skin:{n}" with the count now owned. Gives whether
    /// it was bought; the caller applies the look.
    bool Buy(const PurchasedSkinSettings& skin);

private:
    Skins& skins;
    CurrenciesVault& vault;
    Platform::Analytics& analytics;
};

} // namespace Veltmoor::Skin
