#pragma once
// Runs a shine over a skin shop's button while that shop has an affordable skin, and stops it when the
// purse no longer covers any.
#include "game/presentation/Flares.h"
#include "platform/core/Connection.h"

#include <vector>

namespace Veltmoor
{
namespace Platform
{
class RectTransform;
}
} // namespace Veltmoor

namespace Veltmoor::Skin
{

class PurchasedSkinsShopView;

class ShopSkinsFlares final : public Flares
{
public:
    struct Shop
    {
        PurchasedSkinsShopView* view = nullptr;
        Platform::RectTransform* flare = nullptr; // the streak over the shop's button
    };
    /// Editor references; listens to every shop's refresh. The shops must outlive this component.
    void SetShops(std::vector<Shop> shops);

protected:
    void GetFlares() override {}

private:
    void Updated();

    std::vector<Shop> shops;
    std::vector<Platform::Connection> updates;
};

} // namespace Veltmoor::Skin
