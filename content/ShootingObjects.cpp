/*
 * Creates one scene object for the shell pool and one for the effects pool, and fills both from
 * templates given by name. Each pool gets its size limit before it is filled.
 */
#include "content/ShootingObjects.h"

#include "content/templates/HitZombieEffect.h"
#include "content/templates/KillZombieEffect.h"
#include "content/templates/PlayerShell.h"
#include "content/templates/ShootFlashEffect.h"
#include "game/player/ShellsPool.h"
#include "game/presentation/ParticlesPool.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor
{

void ShootingObjects::Build(Platform::Scene& scene)
{
    auto& shells = scene.CreateObject("Shells Pool").AddComponent<::Veltmoor::ShellsPool>();
    shells.SetMaxPoolSize(MaxPooledShells);
    shells.Initialize(PooledShells, Templates::PlayerShell::Name);
    auto& effects = scene.CreateObject("Particles Pool").AddComponent<ParticlesPool>();
    // The limit of 40 counts for each effect type on its own, so the 24 hit, 16 kill and 8 flash
    // effects made below all fit.
    effects.SetMaxSizeEachPool(MaxEffectsOfEachType);
    effects.Fill(Templates::HitZombieEffect::Name, PooledHitEffects);
    effects.Fill(Templates::KillZombieEffect::Name, PooledKillEffects);
    effects.Fill(Templates::ShootFlashEffect::Name, PooledShootFlashes);
}

::Veltmoor::ShellsPool* ShootingObjects::ShellsPool(const Platform::Scene& scene)
{
    return scene.FindObjectOfType<::Veltmoor::ShellsPool>(true);
}

} // namespace Veltmoor
