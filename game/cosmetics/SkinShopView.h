#pragma once
// One tile of a skin shop: the skin's picture, its price or a lock, and a frame while it is worn.
#include "platform/core/Connection.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Veltmoor
{
namespace Platform
{
class Button;
class GameObject;
class UiImage;
class UiText;
} // namespace Platform
} // namespace Veltmoor

namespace Veltmoor::Skin
{

class PurchasedSkinSettings;
class PurchasedSkinsHolder;

class SkinShopView final : public Platform::Component
{
public:
    struct Parts
    {
        Platform::GameObject* lockState = nullptr;   // the price and the lock, while not owned
        Platform::GameObject* unlockState = nullptr; // shown once owned
        Platform::UiImage* icon = nullptr;
        Platform::UiImage* purchaseIcon = nullptr;
        Platform::UiText* price = nullptr;
        Platform::GameObject* frame = nullptr;
        Platform::UiImage* lockIcon = nullptr;
        Platform::UiImage* background = nullptr;
        Platform::Button* button = nullptr;
    };
    /// Editor references, given by the template; binds the tile's press.
    void SetParts(Parts parts);

    /// Shows `skin` in the holder's colours. Both must outlive the tile.
    void Initialize(const PurchasedSkinSettings& skin, const PurchasedSkinsHolder& holder);
    void SetOwned(bool owned);
    void SetSelected(bool selected);

    const PurchasedSkinSettings* Settings() const { return settings; }
    Platform::Event<SkinShopView&>& OnClicked() { return onClicked; }

private:
    void Click() { onClicked.Invoke(*this); }

    Parts parts;
    const PurchasedSkinSettings* settings = nullptr;
    Platform::Connection clicked;
    Platform::Event<SkinShopView&> onClicked;
};

} // namespace Veltmoor::Skin
