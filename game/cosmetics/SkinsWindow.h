#pragma once
// The skins window of the main screen: a corner button opens it, tabs switch between the shops and the
// background list, and the button's marker shows while any shop has something to buy or a background is new.
#include "platform/core/Color.h"
#include "platform/core/Connection.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Veltmoor
{
namespace Platform
{
class Button;
class GameObject;
class UiImage;
} // namespace Platform
} // namespace Veltmoor

namespace Veltmoor::Skin
{

class BackgroundSkinsView;
class PurchasedSkinsShopView;

class SkinsWindow final : public Platform::Component
{
public:
    struct Tab
    {
        Platform::Button* button = nullptr;
        Platform::UiImage* face = nullptr;
        Platform::GameObject* page = nullptr;
    };
    struct Parts
    {
        Platform::GameObject* window = nullptr;
        Platform::Button* openButton = nullptr;
        Platform::Button* closeButton = nullptr;
        Platform::GameObject* marker = nullptr;
        std::vector<Tab> tabs;
        std::vector<PurchasedSkinsShopView*> shops;
        BackgroundSkinsView* backgrounds = nullptr;
        Platform::Color activeTab = Platform::Color::Hex(0x3B82F6);
        Platform::Color idleTab = Platform::Color::Hex(0x2B3150);
    };
    /// Editor references; binds the buttons and listens to the shops.
    void SetParts(Parts parts);

    void Open();
    void Close();
    void ShowTab(std::size_t index);
    /// Shows the corner marker when a shop has an affordable skin or a background is new.
    void UpdateMarker();

    void Start() override { UpdateMarker(); }

private:
    struct TabPress
    {
        SkinsWindow* window;
        std::size_t index;
        void operator()() const { window->ShowTab(index); }
    };

    Parts parts;
    std::vector<TabPress> presses;
    std::vector<Platform::Connection> connections;
};

} // namespace Veltmoor::Skin
