#pragma once
// Binds the level's gold: the gold account and the label holder (created at start), the coin spawner,
// the scene's coin pool for the spawner only and its label pool for the label holder only, and the coin
// and label factories from their templates.
#include "game/foundation/Installer.h"

#include <string>

namespace Veltmoor
{

class DenominationPool;
class GoldPool;

class GoldHolderInstaller final : public Installer
{
public:
    /// Both pools are the scene's and must outlive the container; the names are the coin and label
    /// templates.
    GoldHolderInstaller(GoldPool& goldPool, DenominationPool& denominationPool, std::string goldAsset,
                        std::string denominationAsset)
        : goldPool(goldPool), denominationPool(denominationPool), goldAsset(std::move(goldAsset)),
          denominationAsset(std::move(denominationAsset))
    {
    }

    void Install(Platform::Container& container) override;

private:
    GoldPool& goldPool;
    DenominationPool& denominationPool;
    std::string goldAsset, denominationAsset;
};

} // namespace Veltmoor
