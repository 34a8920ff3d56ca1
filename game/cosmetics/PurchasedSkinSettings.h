#pragma once
// A turret or shell skin of the shops, with its price: a count of a currency, and that currency's icon.
#include "game/balance/PurchaseCurrency.h"
#include "game/cosmetics/SkinSettings.h"

namespace Veltmoor::Skin
{

class PurchasedSkinSettings final : public SkinSettings
{
public:
    struct PurchaseData
    {
        PurchaseCurrency purchaseCurrency = PurchaseCurrency::Crystals;
        std::string icon;
        float count = 0;
    };

    /// The skin fields and "purchaseData" {purchaseCurrency (a name or its number), icon, count}.
    static PurchasedSkinSettings Read(const SettingsReader& reader, ::Veltmoor::Skin::SkinType type);
    void Bind(const Platform::TextureStore& textures, const std::string& where);

    const PurchaseData& Purchase() const { return purchaseData; }
    Platform::TextureId CurrencyIcon() const { return currencyIcon; }
    void SetPurchase(PurchaseData data) { purchaseData = std::move(data); }

private:
    PurchaseData purchaseData;
    Platform::TextureId currencyIcon = Platform::NoTexture;
};

} // namespace Veltmoor::Skin
