#pragma once
// One pack tile of the shop: shows what the pack gives ("x25") and its price (the number, or the free
// label for an advertisement), and raises OnClicked with the pack when pressed. The pack is found by its
// id among the packs' settings at injection.
#include "game/balance/PackId.h"
#include "game/store/PackSettings.h"
#include "platform/core/Connection.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

#include <array>
#include <string>

namespace Veltmoor
{

class PacksSettings;

namespace Platform
{
class Button;
class GameObject;
class UiText;
} // namespace Platform

class Pack final : public Platform::Component
{
public:
    struct Parts
    {
        ::Veltmoor::PackId packId = ::Veltmoor::PackId::LifeFree;
        Platform::UiText* priceText = nullptr;
        Platform::UiText* receivedText = nullptr;
        Platform::GameObject* freeLabel = nullptr; // the localised "free", shown for an advertisement
        Platform::GameObject* adsIcon = nullptr;
        Platform::GameObject* crystalsIcon = nullptr;
        std::array<Platform::GameObject*, 3> receivedIcons{}; // gold, crystals, life
        Platform::Button* button = nullptr;
    };
    /// Editor references; all must outlive this component.
    void SetParts(const Parts& parts);
    /// Injection method: finds the pack of the tile's id (a ConfigurationError when there is none).
    void Construct(const PacksSettings& packs);
    void OnInject(Platform::Injector& injector) override { injector.Call(this, &Pack::Construct); }

    /// The price as the tile writes it: empty for an advertisement (the free label shows instead), the
    /// number in its shortest form otherwise (50, 2.5).
    static std::string PriceText(const PackSettings::PurchaseData& price);
    /// "x" and the count (x25).
    static std::string ReceivedText(const PackSettings::ReceivedData& received);

    void Start() override;
    void InitializePrice();
    void InitializeReceived();
    void Click();

    const PackSettings* Settings() const { return settings; }
    Platform::Event<const PackSettings&>& OnClicked() { return onClicked; }

private:
    Parts parts;
    const PackSettings* settings = nullptr;
    Platform::Connection click;
    Platform::Event<const PackSettings&> onClicked;
};

} // namespace Veltmoor
