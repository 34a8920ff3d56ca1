/*
 * Fills in a shop tile from its pack's settings and passes presses on. SetParts must come before
 * Construct, which looks the pack up by the id held in the parts; Start then writes the price and
 * the content. Without settings the tile is left as it is and presses are ignored.
 */
#include "game/store/Pack.h"

#include "game/store/PacksSettings.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiText.h"

#include <charconv>

namespace Veltmoor
{

namespace
{
void Show(Platform::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}
} // namespace

void Pack::SetParts(const Parts& p)
{
    parts = p;
    click = parts.button ? parts.button->OnClick().Connect<&Pack::Click>(this) : Platform::Connection();
}

void Pack::Construct(const PacksSettings& packs)
{
    // Only a pointer is kept, so the pack's settings must stay alive and in place as long as the
    // tile uses them.
    settings = &packs.Get(parts.packId);
}

std::string Pack::PriceText(const PackSettings::PurchaseData& price)
{
    if (price.purchaseCurrency == PurchaseCurrency::Ads) return "";
    char text[32];
    // Fixed, never scientific: a price of 100000 reads so, not "1e+05".
    const auto written = std::to_chars(text, text + sizeof(text), price.count, std::chars_format::fixed);
    // A number that does not fit the 32 characters reads "?": the largest floats need 39 digits in
    // fixed form.
    return written.ec == std::errc{} ? std::string(text, written.ptr) : "?";
}

std::string Pack::ReceivedText(const PackSettings::ReceivedData& received)
{
    return "x" + std::to_string(received.count);
}

void Pack::Start()
{
    InitializePrice();
    InitializeReceived();
}

void Pack::InitializePrice()
{
    if (!settings) return;
    const PackSettings::PurchaseData& price = settings->Pack().Purchase();
    const bool free = price.purchaseCurrency == PurchaseCurrency::Ads;
    const bool crystals = price.purchaseCurrency == PurchaseCurrency::Crystals;
    // An unknown currency is logged, and the price text, the free label and both price icons all
    // end up hidden.
    if (!free && !crystals)
        Platform::Log::Error("pack \"", settings->Pack().id, "\" has a price in no known currency");
    if (parts.priceText)
    {
        parts.priceText->SetText(crystals ? PriceText(price) : "");
        parts.priceText->GetGameObject().SetActive(crystals);
    }
    Show(parts.freeLabel, free);
    Show(parts.adsIcon, free);
    Show(parts.crystalsIcon, crystals);
}

void Pack::InitializeReceived()
{
    if (!settings) return;
    const PackSettings::ReceivedData& received = settings->Pack().Received();
    if (parts.receivedText) parts.receivedText->SetText(ReceivedText(received));
    // The icons' order must match the product kinds' values, since a kind's value is used as the
    // index. A value of 3 or more hides all three.
    for (std::size_t i = 0; i < parts.receivedIcons.size(); ++i)
        Show(parts.receivedIcons[i], static_cast<std::size_t>(received.receivedProductType) == i);
}

void Pack::Click()
{
    if (settings) onClicked.Invoke(*settings);
}

} // namespace Veltmoor
