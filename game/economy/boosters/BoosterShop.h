#pragma once
// The booster shop's content for the windows that sell boosters: each kind's texts and packs, and the
// sound of a purchase.
#include "game/economy/boosters/BoosterShopSettings.h"

#include <tuple>

namespace Veltmoor
{

class BoosterShop
{
public:
    using Dependencies = std::tuple<const BoosterShopSettings&>;

    /// The settings must outlive the shop.
    explicit BoosterShop(const BoosterShopSettings& settings) : settings(settings) {}

    const Platform::AudioClip* BuyBoosterClip() const { return settings.BuyBoosterClip(); }
    /// The first entry of `boosterType`, or nullptr when the settings have none.
    const BoosterShopSettings::BoosterShopData* GetBoosterShopData(BonusType boosterType) const
    {
        return settings.GetBoosterShopData(boosterType);
    }

private:
    const BoosterShopSettings& settings;
};

} // namespace Veltmoor
