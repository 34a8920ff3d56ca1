#pragma once
// One pack tile of the booster shop: what the pack gives ("x3" under the booster's picture) and its price
// in crystals. A press asks to buy the pack.
#include "platform/core/Connection.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Veltmoor
{

class PackSettings;

namespace Platform
{
class Button;
class TextureStore;
class UiImage;
class UiText;
} // namespace Platform

class ShopBoosterView final : public Platform::Component
{
public:
    struct Parts
    {
        Platform::Button* button = nullptr;
        Platform::UiImage* receivedIcon = nullptr;
        Platform::UiText* receivedCount = nullptr;
        Platform::UiImage* purchaseIcon = nullptr;
        Platform::UiText* purchaseCost = nullptr;
        /// Where the pack's icon names are looked up; none leaves the pictures as they are.
        const Platform::TextureStore* textures = nullptr;
    };
    /// Editor references; binds the press. All must outlive the tile.
    void SetParts(Parts parts);

    /// Shows `pack`, which must outlive the tile (or the next Initialize).
    void Initialize(const PackSettings& pack);
    const PackSettings* Pack() const { return packSettings; }

    Platform::Event<const PackSettings&>& OnClicked() { return onClicked; }

private:
    void Click();

    Parts parts;
    const PackSettings* packSettings = nullptr;
    Platform::Connection clicked;
    Platform::Event<const PackSettings&> onClicked;
};

} // namespace Veltmoor
