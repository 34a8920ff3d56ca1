#pragma once
// Binds the bonus services: the box holder (the spawner's box source), the pickups' holder, the bonus
// choice, the box and pickup factories, the triple shot, the missile strike, the blizzard, the
// companion turret's holder and the small cannons.
#include "game/bonuses/BonusBoxHolder.h"
#include "game/foundation/Installer.h"

#include <string>

namespace Veltmoor
{

class Pool;
class SmallCannons;

class BonusesInstaller final : public Installer
{
public:
    struct TemplateNames
    {
        std::string box, pickup, missile, companion, cannon, cannonShell;
    };

    /// The templates, the places boxes come in from, the pools of missiles and of the cannons' shells, and
    /// the small cannons' owner (scene objects that outlive the container).
    BonusesInstaller(TemplateNames templates, BonusBoxSpawnPoints spawnPoints, Pool& missilesPool,
                     Pool& cannonShellsPool, SmallCannons& smallCannons)
        : templates(std::move(templates)), spawnPoints(std::move(spawnPoints)), missilesPool(missilesPool),
          cannonShellsPool(cannonShellsPool), smallCannons(smallCannons)
    {
    }

    void Install(Platform::Container& container) override;

private:
    TemplateNames templates;
    BonusBoxSpawnPoints spawnPoints;
    Pool& missilesPool;
    Pool& cannonShellsPool;
    SmallCannons& smallCannons;
};

} // namespace Veltmoor
