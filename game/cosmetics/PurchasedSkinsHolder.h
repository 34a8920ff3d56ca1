#pragma once
// The skins of one shop (turret, shell or companion turret) and the shop's colours.
#include "game/cosmetics/PurchasedSkinSettings.h"
#include "game/cosmetics/SkinsHolder.h"
#include "platform/core/Color.h"

namespace Veltmoor::Skin
{

class PurchasedSkinsHolder final : public SkinsHolder<PurchasedSkinSettings>
{
public:
    Platform::Color MainColor() const { return mainColor; }
    Platform::Color LockColor() const { return lockColor; }
    void SetColors(Platform::Color main, Platform::Color lock)
    {
        mainColor = main;
        lockColor = lock;
    }

private:
    Platform::Color mainColor = Platform::Color::Hex(0x3B82F6);
    Platform::Color lockColor = Platform::Color::Hex(0x5A6078);
};

} // namespace Veltmoor::Skin
