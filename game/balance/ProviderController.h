#pragma once
// The component of the "Providers" template that holds the balance providers the game reaches from
// everywhere. It also holds the two drop-chance tables, so that the settings which use them can find
// the loaded, checked rows.
#include "game/balance/BulletsPerSecondProvider.h"
#include "game/balance/DropChanceProvider.h"
#include "game/balance/FirepowerProvider.h"
#include "game/balance/GoldProvider.h"
#include "game/balance/LevelProvider.h"
#include "game/balance/LocalizationProvider.h"
#include "platform/scene/Component.h"

namespace Veltmoor
{

class BalanceFolder;

class ProviderController : public Platform::Component
{
public:
    ProviderController() = default;

    /// Fills every provider from the stored worksheets; throws ConfigurationError naming the file, row
    /// and column of the first problem.
    void Load(const BalanceFolder& folder);

    /// The providers live as long as this component, that is as long as the provider manager.
    const ::Veltmoor::BulletsPerSecondProvider& BulletsPerSecondProvider() const
    {
        return bulletsPerSecondProvider;
    }
    const ::Veltmoor::FirepowerProvider& FirepowerProvider() const { return firepowerProvider; }
    const ::Veltmoor::GoldProvider& GoldProvider() const { return goldProvider; }
    const ::Veltmoor::LevelProvider& LevelProvider() const { return levelProvider; }
    const ::Veltmoor::LocalizationProvider& LocalizationProvider() const { return localizationProvider; }
    const DropChanceProvider& BonusesDropChanceProvider() const { return bonusesProvider; }
    const DropChanceProvider& RewardChestDropChanceProvider() const { return rewardChestProvider; }

private:
    ::Veltmoor::BulletsPerSecondProvider bulletsPerSecondProvider;
    ::Veltmoor::FirepowerProvider firepowerProvider;
    ::Veltmoor::GoldProvider goldProvider;
    ::Veltmoor::LevelProvider levelProvider;
    ::Veltmoor::LocalizationProvider localizationProvider;
    DropChanceProvider bonusesProvider{BalanceSheet::Bonuses};
    DropChanceProvider rewardChestProvider{BalanceSheet::RewardChest};
};

} // namespace Veltmoor
