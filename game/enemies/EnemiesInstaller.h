#pragma once
// Binds the enemies' services: the enemy registry, the ground shadows, the health-bar factory, the
// spawner, the stack factory and the wave controller with its spawn points.
#include "game/enemies/ZombieSpawnPoints.h"
#include "game/foundation/Installer.h"

#include <string>

namespace Veltmoor
{

namespace Platform
{
class BoxCollider;
class GameObject;
} // namespace Platform

class EnemiesInstaller final : public Installer
{
public:
    /// The scene's references: the wave's spawn points (bound for ZombieAttack alone), the ground's
    /// collision box (for Shadows alone), the health-bar template and the canvas its bars go under. The
    /// objects must outlive the container.
    EnemiesInstaller(ZombieSpawnPoints spawnPoints, Platform::BoxCollider& ground,
                     std::string healthBarTemplate, Platform::GameObject& healthBarCanvas)
        : spawnPoints(std::move(spawnPoints)), ground(ground),
          healthBarTemplate(std::move(healthBarTemplate)), healthBarCanvas(healthBarCanvas)
    {
    }

    void Install(Platform::Container& container) override;

private:
    ZombieSpawnPoints spawnPoints;
    Platform::BoxCollider& ground;
    std::string healthBarTemplate;
    Platform::GameObject& healthBarCanvas;
};

} // namespace Veltmoor
