#pragma once
// One pack of the shop: what it gives and what it costs, and how it is paid for. The content and the
// price can be refreshed from the pack worksheet; the icons stay as authored.
#include "game/balance/PackId.h"
#include "game/balance/PurchaseCurrency.h"
#include "game/balance/ReceivedProduct.h"

#include <string>

namespace Veltmoor
{

class IPurchase;
class SettingsReader;

class PackSettings
{
public:
    struct ReceivedData
    {
        ReceivedProduct receivedProductType = ReceivedProduct::Gold;
        std::string icon;
        int count = 0;
    };
    struct PurchaseData
    {
        ::Veltmoor::PurchaseCurrency purchaseCurrency = ::Veltmoor::PurchaseCurrency::Ads;
        std::string icon;
        float count = 0;
    };
    struct PackData
    {
        std::string id;
        ReceivedData receivedData;
        PurchaseData purchaseData;
        const ReceivedData& Received() const { return receivedData; }
        const PurchaseData& Purchase() const { return purchaseData; }
    };

    PackSettings() = default;
    /// A pack made in code; `purchase` must outlive it.
    PackSettings(const IPurchase& purchase, ::Veltmoor::PackId packId, PackData packData);
    /// Reads one pack definition; throws ConfigurationError naming the field that is missing or wrong.
    static PackSettings Read(const SettingsReader& reader);
    /// Replaces the content and the price wholesale (a row of the pack worksheet).
    void Initialize(PackData data);

    const IPurchase& Purchase() const { return *purchase; }
    ::Veltmoor::PackId PackId() const { return packId; }
    const PackData& Pack() const { return packData; }

private:
    const IPurchase* purchase = nullptr;
    ::Veltmoor::PackId packId = ::Veltmoor::PackId::LifeFree;
    PackData packData;
};

} // namespace Veltmoor
