#pragma once
// Makes a zombie from a template together with its health bar, and announces the pair so the health-bar
// holder can join them. The caller initialises the zombie (size, health, state).
#include "platform/di/Factory.h"

#include <string>

namespace Veltmoor
{

class HealthBarView;
class Zombie;

class ZombieCreator
{
public:
    /// Zombies are built in `scene`; both must outlive the creator.
    ZombieCreator(Platform::Scene& scene, Platform::Factory<HealthBarView>& healthBarFactory)
        : scene(scene), healthBarFactory(healthBarFactory)
    {
    }

    /// A new copy of the template `zombieAsset` (injected and awake) and its health bar, announced with
    /// ZombieCreatorEvent. Throws std::runtime_error for an unknown template or one without a Zombie (the
    /// half-made copy is destroyed).
    Zombie& CreateZombie(const std::string& zombieAsset);

private:
    Platform::Scene& scene;
    Platform::Factory<HealthBarView>& healthBarFactory;
};

} // namespace Veltmoor
