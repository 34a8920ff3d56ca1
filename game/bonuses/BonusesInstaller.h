#pragma once
// Binds the bonus services: the box holder (the spawner's box source), the pickups' holder, the bonus
// choice, the box and pickup factories and the triple shot.
#include "game/bonuses/BonusBoxHolder.h"
#include "game/foundation/Installer.h"

#include <string>

namespace Veltmoor
{

class BonusesInstaller final : public Installer
{
public:
    /// The templates of the box and of the pickup, and the places boxes come in from.
    BonusesInstaller(std::string boxTemplate, std::string pickupTemplate, BonusBoxSpawnPoints spawnPoints)
        : boxTemplate(std::move(boxTemplate)), pickupTemplate(std::move(pickupTemplate)),
          spawnPoints(std::move(spawnPoints))
    {
    }

    void Install(Platform::Container& container) override;

private:
    std::string boxTemplate;
    std::string pickupTemplate;
    BonusBoxSpawnPoints spawnPoints;
};

} // namespace Veltmoor
