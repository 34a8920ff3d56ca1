#pragma once
// The small window that offers one locked skin for its price: the buy button works only when the purse
// covers the price. It pops in, and pops out when bought or closed.
#include "platform/core/Color.h"
#include "platform/core/Connection.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Veltmoor
{
namespace Platform
{
class AudioClip;
class Button;
class GameObject;
class Transform;
class UiImage;
class UiText;
} // namespace Platform
} // namespace Veltmoor

namespace Veltmoor::Skin
{

class SkinShopView;

class SkinBuyWindow final : public Platform::Component
{
public:
    struct Parts
    {
        Platform::GameObject* root = nullptr;  // shown while open (the dim veil and the window)
        Platform::Transform* window = nullptr; // the part that pops
        Platform::UiText* cost = nullptr;
        Platform::UiImage* productIcon = nullptr;
        Platform::UiImage* currencyIcon = nullptr;
        Platform::UiImage* windowBackground = nullptr;
        Platform::Button* closeButton = nullptr;
        Platform::Button* buyButton = nullptr;
        Platform::UiImage* buyButtonImg = nullptr;
        Platform::Color enableBuyButton = Platform::Color::Hex(0x3FCF6E);
        Platform::Color disableBuyButton = Platform::Color::Hex(0x5A6078);
        const Platform::AudioClip* closeClip = nullptr;
        const Platform::AudioClip* buyClip = nullptr;
        float duration = 0.2f;
    };
    /// Editor references; binds the two buttons.
    void SetParts(Parts parts);

    /// Offers the tile's skin; the border takes `mainColor`.
    void Open(SkinShopView& tile, Platform::Color mainColor, bool affordable);
    /// Plays the buy sound, raises OnBuying with the tile, then closes.
    void Buy();
    /// Plays the close sound and pops out; then hides and raises OnClosed. Only the first call counts.
    void Close();

    bool IsOpen() const { return open; }
    Platform::Event<SkinShopView&>& OnBuying() { return onBuying; }
    Platform::Event<>& OnClosed() { return onClosed; }

private:
    void Hidden();

    Parts parts;
    SkinShopView* tile = nullptr;
    bool open = false;
    Platform::Connection buyClicked, closeClicked;
    Platform::Event<SkinShopView&> onBuying;
    Platform::Event<> onClosed;
};

} // namespace Veltmoor::Skin
