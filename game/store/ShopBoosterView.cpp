/*
 * Fills one pack tile from its settings and turns a button press into an event carrying that pack.
 * SetParts comes before Initialize, which writes only to the parts it already holds. The tile
 * keeps a pointer to the pack, and Click later hands it to the listeners.
 */
#include "game/store/ShopBoosterView.h"

#include "game/store/PackSettings.h"
#include "platform/render/TextureStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

#include <charconv>
#include <string>

namespace Veltmoor
{

namespace
{
// The shortest form that reads back as the same price, with a point whatever the language: 25, 2.5.
std::string PriceText(float price)
{
    // The shortest form of a float fits well within 32 characters, so the question mark is only a
    // fallback.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof(text), price);
    return result.ec == std::errc{} ? std::string(text, result.ptr) : std::string("?");
}
} // namespace

void ShopBoosterView::SetParts(Parts p)
{
    parts = p;
    if (parts.button) clicked = parts.button->OnClick().Connect<&ShopBoosterView::Click>(this);
}

void ShopBoosterView::Initialize(const PackSettings& pack)
{
    packSettings = &pack;
    const PackSettings::PackData& data = pack.Pack();
    if (parts.textures && parts.receivedIcon)
        parts.receivedIcon->SetTexture(parts.textures->FindByName(data.Received().icon));
    if (parts.textures && parts.purchaseIcon)
        parts.purchaseIcon->SetTexture(parts.textures->FindByName(data.Purchase().icon));
    if (parts.receivedCount) parts.receivedCount->SetText("x" + std::to_string(data.Received().count));
    if (parts.purchaseCost) parts.purchaseCost->SetText(PriceText(data.Purchase().count));
}

void ShopBoosterView::Click()
{
    // A press before the first Initialize has no pack to offer and is dropped.
    if (packSettings) onClicked.Invoke(*packSettings);
}

} // namespace Veltmoor
