#pragma once
// The booster shop window: opened for one booster kind, it shows that kind's title and description and
// one tile per pack; a tile's press buys the pack with crystals and plays the shop's sound either way.
#include "game/foundation/BonusType.h"
#include "platform/core/Connection.h"
#include "platform/scene/Component.h"
#include "platform/scene/Injector.h"

#include <vector>

namespace Veltmoor
{

class BoosterShop;
class Localization;
class PackSettings;
class PacksSettings;
class ShopBoosterView;

namespace Platform
{
class Button;
class GameObject;
class TextureStore;
class UiImage;
class UiText;
} // namespace Platform

class ShopBoostersView final : public Platform::Component
{
public:
    struct Parts
    {
        Platform::GameObject* window = nullptr;
        Platform::UiText* header = nullptr;
        Platform::UiText* description = nullptr;
        /// The kind's large picture: the first pack's content icon, looked up in `textures`.
        Platform::UiImage* icon = nullptr;
        const Platform::TextureStore* textures = nullptr;
        std::vector<ShopBoosterView*> shopBoosterViews;
        std::vector<Platform::Button*> closeShop;
    };
    /// Editor references; binds the close buttons and the tiles. All must outlive the view.
    void SetParts(Parts parts);

    void OnInject(Platform::Injector& injector) override
    {
        injector.Call(this, &ShopBoostersView::Construct);
    }
    /// Injection method; everything given must outlive the view.
    void Construct(BoosterShop& boosterShop, Localization& localization, const PacksSettings& packs);

    /// Fills the window for `boosterType` and shows it. A kind without shop data, or a tile without a pack,
    /// is a mistake in the settings: it is logged and the window stays as it was.
    void Open(BonusType boosterType);
    void Close();
    bool IsOpen() const;
    /// The kind the window was last opened for.
    BonusType OpenedFor() const { return openedFor; }

private:
    void BuyBooster(const PackSettings& pack);

    Parts parts;
    BoosterShop* boosterShop = nullptr;
    Localization* localization = nullptr;
    const PacksSettings* packs = nullptr;
    BonusType openedFor = BonusType::TripleShot;
    std::vector<Platform::Connection> closes;
    std::vector<Platform::Connection> buys;
};

} // namespace Veltmoor
