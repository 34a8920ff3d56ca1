#pragma once
// Binds the bonus services: the box holder (the spawner's box source), the pickups' holder, the bonus
// choice, the box and pickup factories, the triple shot, the missile strike, the blizzard and the
// companion turret's holder.
#include "game/bonuses/BonusBoxHolder.h"
#include "game/foundation/Installer.h"

#include <string>

namespace Veltmoor
{

class Pool;

class BonusesInstaller final : public Installer
{
public:
    /// The templates of the box, the pickup, the missile and the companion turret, the places boxes come in
    /// from, and the pool of missiles (a scene object that outlives the container).
    BonusesInstaller(std::string boxTemplate, std::string pickupTemplate, std::string missileTemplate,
                     std::string companionTemplate, BonusBoxSpawnPoints spawnPoints, Pool& missilesPool)
        : boxTemplate(std::move(boxTemplate)), pickupTemplate(std::move(pickupTemplate)),
          missileTemplate(std::move(missileTemplate)), companionTemplate(std::move(companionTemplate)),
          spawnPoints(std::move(spawnPoints)), missilesPool(missilesPool)
    {
    }

    void Install(Platform::Container& container) override;

private:
    std::string boxTemplate;
    std::string pickupTemplate;
    std::string missileTemplate;
    std::string companionTemplate;
    BonusBoxSpawnPoints spawnPoints;
    Pool& missilesPool;
};

} // namespace Veltmoor
