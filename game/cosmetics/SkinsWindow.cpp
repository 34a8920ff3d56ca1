/*
 * Wires the skins window's buttons, tabs and shops to its handlers, then shows one tab page at a
 * time and keeps the corner marker current. SetParts must run first, since the other methods work
 * only on the references it stores. Presses arrive through the stored connections, and shop
 * updates go straight to UpdateMarker.
 */
#include "game/cosmetics/SkinsWindow.h"

#include "game/cosmetics/BackgroundSkinsView.h"
#include "game/cosmetics/PurchasedSkinsShopView.h"
#include "platform/core/Delegate.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"

namespace Veltmoor::Skin
{

void SkinsWindow::SetParts(Parts p)
{
    parts = std::move(p);
    // Cleared before presses is rebuilt, because the old tab delegates hold pointers into that
    // vector.
    connections.clear();
    if (parts.openButton)
        connections.push_back(parts.openButton->OnClick().Connect<&SkinsWindow::Open>(this));
    if (parts.closeButton)
        connections.push_back(parts.closeButton->OnClick().Connect<&SkinsWindow::Close>(this));
    presses.clear();
    presses.reserve(parts.tabs.size()); // the delegates point into it: it never grows after this
    for (std::size_t i = 0; i < parts.tabs.size(); ++i)
    {
        // Pushed even for a tab without a button, so a press's index always matches its tab.
        presses.push_back({this, i});
        if (parts.tabs[i].button)
            connections.push_back(parts.tabs[i].button->OnClick().Connect(
                Platform::Delegate<void()>::BindFunctor(&presses.back())));
    }
    for (PurchasedSkinsShopView* shop : parts.shops)
        connections.push_back(shop->OnUIUpdated().Connect<&SkinsWindow::UpdateMarker>(this));
    if (parts.window) parts.window->SetActive(false);
    ShowTab(0);
}

void SkinsWindow::Open()
{
    if (parts.window) parts.window->SetActive(true);
}

void SkinsWindow::Close()
{
    if (parts.window) parts.window->SetActive(false);
    // Nothing here listens to the background list, so whatever changed in it while the window was
    // open reaches the marker now.
    UpdateMarker();
}

void SkinsWindow::ShowTab(std::size_t index)
{
    for (std::size_t i = 0; i < parts.tabs.size(); ++i)
    {
        if (parts.tabs[i].page) parts.tabs[i].page->SetActive(i == index);
        if (parts.tabs[i].face) parts.tabs[i].face->SetColor(i == index ? parts.activeTab : parts.idleTab);
    }
}

void SkinsWindow::UpdateMarker()
{
    bool interest = parts.backgrounds && parts.backgrounds->HasNew();
    for (const PurchasedSkinsShopView* shop : parts.shops)
        interest = interest || shop->IsAnyPurchaseAvailable();
    if (parts.marker) parts.marker->SetActive(interest);
}

} // namespace Veltmoor::Skin
