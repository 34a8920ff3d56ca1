/*
 * Loads a shop skin in two steps: Read takes the skin fields and the price, then Bind looks up the
 * currency icon by the name that Read stored. Until Bind has run, the currency icon is NoTexture.
 */
#include "game/cosmetics/PurchasedSkinSettings.h"

#include "game/foundation/SettingsReader.h"

#include <cmath>

namespace Veltmoor::Skin
{

PurchasedSkinSettings PurchasedSkinSettings::Read(const SettingsReader& reader,
                                                  ::Veltmoor::Skin::SkinType type)
{
    PurchasedSkinSettings s;
    s.ReadSkin(reader, type);
    const SettingsReader price = reader.Child("purchaseData");
    // The skins worksheet writes the currency as its number; hand-written entries may use the name.
    if (!price.IsString("purchaseCurrency"))
        s.purchaseData.purchaseCurrency = static_cast<PurchaseCurrency>(price.GetInt("purchaseCurrency"));
    else
        s.purchaseData.purchaseCurrency =
            price.GetNamed<PurchaseCurrency>("purchaseCurrency", PurchaseCurrencyNames);
    s.purchaseData.icon = price.GetString("icon");
    s.purchaseData.count = price.GetFloat("count");
    // NaN fails every comparison, so the negated test rejects it along with negative prices;
    // infinity needs the second test. A price of 0 passes.
    if (!(s.purchaseData.count >= 0) || !std::isfinite(s.purchaseData.count))
        price.Fail("count", "must be a price of 0 or more");
    return s;
}

void PurchasedSkinSettings::Bind(const Platform::TextureStore& textures, const std::string& where)
{
    BindSkin(textures, where);
    // Extends the path to the field: "shop" becomes "shop.purchaseData.icon".
    currencyIcon = FindTexture(textures, purchaseData.icon, where + ".purchaseData.icon");
}

} // namespace Veltmoor::Skin
