#pragma once
// Binds the enemies' services: the enemy registry, the health-bar factory, the spawner, the stack factory
// the wave controller with its spawn points, and the boss controller with its reward step. (The arena's and
// the shadows' have installers of their own.)
#include "game/enemies/ZombieSpawnPoints.h"
#include "game/foundation/Installer.h"

#include <string>

namespace Veltmoor
{

class EnemiesInstaller final : public Installer
{
public:
    /// The wave's spawn points (bound for ZombieAttack alone; their objects must outlive the container)
    /// and the name of the health-bar template.
    EnemiesInstaller(ZombieSpawnPoints spawnPoints, std::string healthBarTemplate)
        : spawnPoints(std::move(spawnPoints)), healthBarTemplate(std::move(healthBarTemplate))
    {
    }

    void Install(Platform::Container& container) override;

private:
    ZombieSpawnPoints spawnPoints;
    std::string healthBarTemplate;
};

} // namespace Veltmoor
