/*
 * Puts the scene's particle pool and the effect services into the container. The pool comes first,
 * and without one the install stops before anything is bound.
 */
#include "game/presentation/EffectsInstaller.h"

#include "game/foundation/ConfigurationError.h"
#include "game/presentation/HitZombieParticleEffects.h"
#include "game/presentation/KillZombieParticleEffects.h"
#include "game/presentation/ParticlesPool.h"
#include "game/presentation/ShootFlashParticleEffects.h"
#include "game/presentation/StarsParticleEffects.h"
#include "platform/di/Container.h"
#include "platform/scene/Scene.h"

namespace Veltmoor
{

void EffectsInstaller::Install(Platform::Container& container)
{
    // The pool is an object already built in the scene, so it is searched for there rather than
    // created by the container.
    ParticlesPool* pool = scene.FindObjectOfType<ParticlesPool>(true);
    if (!pool) throw ConfigurationError("the game scene has no ParticlesPool");
    container.BindInstance(*pool);
    // Nothing asks for them: their events reach them through the bus.
    container.Bind<HitZombieParticleEffects>().ToInterfaces<>();
    container.Bind<KillZombieParticleEffects>().ToInterfaces<>();
    container.Bind<ShootFlashParticleEffects>().ToInterfaces<>();
    container.Bind<StarsParticleEffects>().ToInterfaces<>();
}

} // namespace Veltmoor
