/*
 * Turns one pack definition into a checked PackSettings and ties it to the shared purchase object
 * its text names. Read works down from the purchase kind to the nested packData, using a child
 * reader for each nested object so that a failure is raised on the reader of the object holding
 * the bad value. A pack keeps only a pointer to its purchase kind but owns its PackData, which
 * Initialize can swap later.
 */
#include "game/store/PackSettings.h"

#include "game/foundation/SettingsReader.h"
#include "game/store/AdsPurchase.h"
#include "game/store/BoosterAdsPurchase.h"
#include "game/store/BoosterGameCurrencyPurchase.h"
#include "game/store/GameCurrencyPurchase.h"

#include <cmath>

namespace Veltmoor
{

namespace
{
// The purchase kinds hold no state, so every pack shares one of each.
const AdsPurchase adsPurchase;
const GameCurrencyPurchase gameCurrencyPurchase;
const BoosterGameCurrencyPurchase boosterGameCurrencyPurchase;
const BoosterAdsPurchase boosterAdsPurchase;
} // namespace

PackSettings PackSettings::Read(const SettingsReader& reader)
{
    PackSettings s;
    const std::string kind = reader.GetString("purchase");
    // The names must match exactly. Fail throws for anything else, so a pack from Read never has a
    // null `purchase`, which Purchase() dereferences without a check.
    if (kind == "AdsPurchase")
        s.purchase = &adsPurchase;
    else if (kind == "GameCurrencyPurchase")
        s.purchase = &gameCurrencyPurchase;
    else if (kind == "BoosterGameCurrencyPurchase")
        s.purchase = &boosterGameCurrencyPurchase;
    else if (kind == "BoosterAdsPurchase")
        s.purchase = &boosterAdsPurchase;
    else
        reader.Fail("purchase", "is \"" + kind +
                                    "\"; packs are bought with AdsPurchase, GameCurrencyPurchase, "
                                    "BoosterGameCurrencyPurchase or BoosterAdsPurchase");
    s.packId = reader.GetNamed<::Veltmoor::PackId>("packId", PackIdNames);
    const SettingsReader data = reader.Child("packData");
    s.packData.id = data.GetString("id");
    const SettingsReader received = data.Child("receivedData");
    s.packData.receivedData.receivedProductType =
        received.GetNamed<ReceivedProduct>("receivedProductType", ReceivedProductNames);
    s.packData.receivedData.icon = received.GetString("icon");
    s.packData.receivedData.count = received.GetInt("count");
    if (s.packData.receivedData.count <= 0) received.Fail("count", "must be 1 or more");
    const SettingsReader price = data.Child("purchaseData");
    s.packData.purchaseData.purchaseCurrency =
        price.GetNamed<::Veltmoor::PurchaseCurrency>("purchaseCurrency", PurchaseCurrencyNames);
    s.packData.purchaseData.icon = price.GetString("icon");
    s.packData.purchaseData.count = price.GetFloat("count");
    // NaN fails every comparison, so `count < 0` alone would let it through; isfinite stops it and
    // the infinities. A price of 0 is accepted, unlike a received count of 0.
    if (!std::isfinite(s.packData.purchaseData.count) || s.packData.purchaseData.count < 0)
        price.Fail("count", "must be a price of 0 or more");
    return s;
}

PackSettings::PackSettings(const IPurchase& purchase, ::Veltmoor::PackId packId, PackData packData)
    : purchase(&purchase), packId(packId), packData(std::move(packData))
{
}

// Keeps `purchase` and `packId`, and stores the data as given: the range checks of Read are not
// run here.
void PackSettings::Initialize(PackData data)
{
    packData = std::move(data);
}

} // namespace Veltmoor
