/*
 * Sells a skin for the purse's own currencies. Buy finds the currency by name, checks the balance,
 * adds the skin to the Skins record and only then takes the price from the vault, so a skin that
 * cannot be added costs nothing. The last steps wear the skin and report the new count.
 */
#include "game/cosmetics/SkinPurchases.h"

#include "game/balance/PurchaseCurrency.h"
#include "game/cosmetics/PurchasedSkinSettings.h"
#include "game/cosmetics/Skins.h"
#include "game/economy/CurrenciesVault.h"
#include "game/foundation/CurrencyType.h"
#include "platform/core/Log.h"
#include "platform/sdk/Analytics.h"

#include <array>
#include <string>

namespace Veltmoor::Skin
{

namespace
{
// The purse's currencies by the names prices use.
constexpr std::array<std::string_view, 3> CurrencyTypeNames = {"Gold", "Crystals", "Life"};
} // namespace

std::optional<CurrencyType> SkinPurchases::CurrencyOf(PurchaseCurrency price)
{
    // A price value beyond the name table gives none; a negative one also ends here, since the
    // cast to an unsigned type makes it huge.
    const auto index = static_cast<std::size_t>(price);
    if (index >= PurchaseCurrencyNames.size()) return std::nullopt;
    const std::string_view name = PurchaseCurrencyNames[index];
    // The position in CurrencyTypeNames becomes the CurrencyType value, so the names must stay in
    // the enum's numeric order: a match at position 1, "Crystals", gives the CurrencyType with
    // value 1.
    for (std::size_t c = 0; c < CurrencyTypeNames.size(); ++c)
        if (CurrencyTypeNames[c] == name) return static_cast<CurrencyType>(c);
    return std::nullopt;
}

bool SkinPurchases::IsAffordable(const PurchasedSkinSettings& skin)
{
    const std::optional<CurrencyType> currency = CurrencyOf(skin.Purchase().purchaseCurrency);
    return currency && skin.Purchase().count <= static_cast<float>(vault.GetCurrency(*currency));
}

bool SkinPurchases::Buy(const PurchasedSkinSettings& skin)
{
    if (skin.IsVIP()) return false;
    const std::optional<CurrencyType> currency = CurrencyOf(skin.Purchase().purchaseCurrency);
    if (!currency)
    {
        Platform::Log::Error("the skin \"" + skin.Id() + "\" is priced in no currency of the purse");
        return false;
    }
    // Affordability comes first because AddSkin already changes and saves the record; AddSkin in
    // turn refuses an owned skin, which prevents charging for it twice.
    if (!IsAffordable(skin) || !skins.AddSkin({skin.SkinType(), skin.Id()})) return false;
    vault.AddCurrency(*currency, -static_cast<std::int64_t>(skin.Purchase().count));
    skins.ChangeCurrentSkin(skin.SkinType(), skin.Id());
    // Counted after the adding, defaults included: with one default turret skin, the first one
    // bought sends "turret_skin:2".
    const int owned = skins.GetSkinsCount(skin.SkinType());
    const char* stem = skin.SkinType() == SkinType::Shell ? "shells_skin:" : "turret_skin:";
    if (skin.SkinType() == SkinType::SecondTurret) stem = "second_turret_skin:";
    analytics.DesignEvent(stem + std::to_string(owned));
    return true;
}

} // namespace Veltmoor::Skin
