#pragma once
// A skin shop (turrets, shells or the companion turret): a tile per skin, owned ones worn by a press,
// locked ones offered in the buy window. A marker shows while some locked skin is affordable.
#include "game/cosmetics/SkinType.h"
#include "platform/core/Connection.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

#include <string>
#include <vector>

namespace Veltmoor
{
class CurrenciesVault;
namespace Platform
{
class GameObject;
}
} // namespace Veltmoor

namespace Veltmoor::Skin
{

class PurchasedSkinsHolder;
class ShellSkins;
class SkinBuyWindow;
class SkinPurchases;
class SkinSettings;
class SkinShopView;
class Skins;
class SkinsSettings;
class TurretSkins;

class PurchasedSkinsShopView final : public Platform::Component
{
public:
    struct Parts
    {
        SkinType skinType = SkinType::Turret;
        std::string skinShopViewAsset; // the tile template; its root has a SkinShopView
        Platform::GameObject* skinShopViewParent = nullptr;
        SkinBuyWindow* skinBuyWindow = nullptr;
        Platform::GameObject* interestPoint = nullptr;
    };
    /// Editor references; listens to the buy window.
    void SetParts(Parts parts);

    /// Injection method; all must outlive this component.
    void Construct(Skins& skins, SkinPurchases& purchases, CurrenciesVault& vault,
                   const SkinsSettings& settings, TurretSkins& turretSkins, ShellSkins& shellSkins);
    void OnInject(Platform::Injector& injector) override
    {
        injector.Call(this, &PurchasedSkinsShopView::Construct);
    }

    /// Builds the tiles, once.
    void Start() override;

    /// Whether some skin not yet owned is affordable.
    bool IsAnyPurchaseAvailable() const;
    const std::vector<SkinShopView*>& Tiles() const { return tiles; }
    /// Raised after every refresh of the tiles.
    Platform::Event<>& OnUIUpdated() { return onUIUpdated; }

private:
    void Refresh();
    void Clicked(SkinShopView& tile);
    void Buying(SkinShopView& tile);
    void Change(SkinShopView& tile);
    void Apply(const SkinSettings& skin);
    const PurchasedSkinsHolder* Holder() const;

    Parts parts;
    Skins* skins = nullptr;
    SkinPurchases* purchases = nullptr;
    CurrenciesVault* vault = nullptr;
    const SkinsSettings* settings = nullptr;
    TurretSkins* turretSkins = nullptr;
    ShellSkins* shellSkins = nullptr;
    std::vector<SkinShopView*> tiles;
    std::vector<Platform::Connection> tileClicks;
    Platform::Connection currencies, skinsChanged, buying;
    Platform::Event<> onUIUpdated;
};

} // namespace Veltmoor::Skin
