#include "game/store/PackSettings.h"

#include "game/foundation/SettingsReader.h"
#include "game/store/AdsPurchase.h"
#include "game/store/GameCurrencyPurchase.h"

#include <algorithm>
#include <cmath>

namespace Veltmoor
{

namespace
{
// The purchase kinds hold no state, so every pack shares one of each.
const AdsPurchase adsPurchase;
const GameCurrencyPurchase gameCurrencyPurchase;

template <typename E, std::size_t N>
E ReadName(const SettingsReader& reader, std::string_view field, const std::array<std::string_view, N>& names)
{
    const std::string name = reader.GetString(field);
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) reader.Fail(field, "is \"" + name + "\", which is not a known name");
    return static_cast<E>(found - names.begin());
}

// The worksheet writes the kinds as numbers; hand-written definitions may use names.
template <typename E, std::size_t N>
E ReadKind(const SettingsReader& reader, std::string_view field, const std::array<std::string_view, N>& names)
{
    if (reader.Has(field) && !reader.IsString(field))
        return reader.GetEnum<E>(field, static_cast<E>(0), static_cast<E>(N - 1));
    return ReadName<E>(reader, field, names);
}
} // namespace

PackSettings PackSettings::Read(const SettingsReader& reader)
{
    PackSettings s;
    const std::string kind = reader.GetString("purchase");
    if (kind == "AdsPurchase")
        s.purchase = &adsPurchase;
    else if (kind == "GameCurrencyPurchase")
        s.purchase = &gameCurrencyPurchase;
    else
        reader.Fail("purchase",
                    "is \"" + kind + "\"; packs are bought with AdsPurchase or GameCurrencyPurchase");
    s.packId = ReadKind<::Veltmoor::PackId>(reader, "packId", PackIdNames);
    const SettingsReader data = reader.Child("packData");
    s.packData.id = data.GetString("id");
    const SettingsReader received = data.Child("receivedData");
    s.packData.receivedData.receivedProductType =
        ReadKind<ReceivedProduct>(received, "receivedProductType", ReceivedProductNames);
    s.packData.receivedData.icon = received.GetString("icon");
    s.packData.receivedData.count = received.GetInt("count");
    if (s.packData.receivedData.count <= 0) received.Fail("count", "must be 1 or more");
    const SettingsReader price = data.Child("purchaseData");
    s.packData.purchaseData.purchaseCurrency =
        ReadKind<::Veltmoor::PurchaseCurrency>(price, "purchaseCurrency", PurchaseCurrencyNames);
    s.packData.purchaseData.icon = price.GetString("icon");
    s.packData.purchaseData.count = price.GetFloat("count");
    if (!std::isfinite(s.packData.purchaseData.count) || s.packData.purchaseData.count < 0)
        price.Fail("count", "must be a price of 0 or more");
    return s;
}

} // namespace Veltmoor
