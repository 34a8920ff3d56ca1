/*
 * Runs the booster window: Open looks up the shop data for a kind, hands each tile its pack, then
 * sets the picture and texts and shows the window. A tile's press comes back through BuyBooster,
 * which sends the pack's purchase event and then a sound event. Construct has to run before Open,
 * which otherwise returns without a message.
 */
#include "game/store/ShopBoostersView.h"

#include "game/economy/boosters/BoosterShop.h"
#include "game/foundation/ConfigurationError.h"
#include "game/foundation/EventsBus.h"
#include "game/foundation/events/PlaySoundEvent.h"
#include "game/services/Localization.h"
#include "game/store/IPurchase.h"
#include "game/store/PacksSettings.h"
#include "game/store/ShopBoosterView.h"
#include "platform/core/Log.h"
#include "platform/render/TextureStore.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

#include <string>

namespace Veltmoor
{

void ShopBoostersView::SetParts(Parts p)
{
    parts = std::move(p);
    // The lists are emptied before they are refilled, so after a second SetParts they hold
    // connections to the current parts only.
    closes.clear();
    for (Platform::Button* button : parts.closeShop)
        if (button) closes.push_back(button->OnClick().Connect<&ShopBoostersView::Close>(this));
    buys.clear();
    for (ShopBoosterView* tile : parts.shopBoosterViews)
        if (tile) buys.push_back(tile->OnClicked().Connect<&ShopBoostersView::BuyBooster>(this));
}

void ShopBoostersView::Construct(BoosterShop& shop, Localization& texts, const PacksSettings& packSettings)
{
    boosterShop = &shop;
    localization = &texts;
    packs = &packSettings;
}

void ShopBoostersView::Open(BonusType boosterType)
{
    if (!boosterShop || !packs) return;
    const BoosterShopSettings::BoosterShopData* data = boosterShop->GetBoosterShopData(boosterType);
    const std::string kind(NameOf(boosterType));
    if (!data)
    {
        Platform::Log::Error("the booster shop has nothing for \"" + kind + "\"");
        return;
    }
    // Tiles take packs by index, so three tiles with two packs are refused here, before
    // data->packs[2] would be read past the end. Null tiles count too, and surplus packs get no
    // tile.
    if (data->packs.size() < parts.shopBoosterViews.size())
    {
        Platform::Log::Error("the booster shop has fewer packs for \"" + kind +
                             "\" than the window has tiles");
        return;
    }
    try
    {
        // This runs before openedFor, the texts and the window are touched, so a
        // ConfigurationError leaves those three as they were.
        for (std::size_t i = 0; i < parts.shopBoosterViews.size(); ++i)
            if (parts.shopBoosterViews[i]) parts.shopBoosterViews[i]->Initialize(packs->Get(data->packs[i]));
    }
    catch (const ConfigurationError& e)
    {
        Platform::Log::Error("the booster shop for \"" + kind + "\" cannot open: ", e.what());
        return;
    }
    openedFor = boosterType;
    if (parts.icon && parts.textures)
        parts.icon->SetTexture(
            parts.textures->FindByName(packs->Get(data->packs.front()).Pack().Received().icon));
    if (localization && parts.header) parts.header->SetText(localization->GetLocalization(data->headerId));
    if (localization && parts.description)
        parts.description->SetText(localization->GetLocalization(data->descriptionId));
    // Shown last, so the window appears already filled.
    if (parts.window) parts.window->SetActive(true);
}

void ShopBoostersView::Close()
{
    if (parts.window) parts.window->SetActive(false);
}

bool ShopBoostersView::IsOpen() const
{
    return parts.window && parts.window->ActiveSelf();
}

void ShopBoostersView::BuyBooster(const PackSettings& pack)
{
    // The purchase does not depend on the sound: without a bus it is still sent.
    pack.Purchase().SendEvent(pack, {}, {});
    // The sound answers the press whether or not the crystals covered the price.
    if (EventsBus* bus = EventsBus::Instance())
        bus->Notify(PlaySoundEvent(boosterShop ? boosterShop->BuyBoosterClip() : nullptr));
}

} // namespace Veltmoor
